#include "Proc/Effects/EffectsPhoto/Curves/LeastSquaresHermiteSpline.h"

#include "Proc/Effects/EffectsPhoto/Curves/HermiteBasis.h"

namespace Orvane::Proc {

namespace {

double Dot(const std::vector<double>& a, const std::vector<double>& b)
{
    double sum = 0.0;
    for (size_t i = 0; i < a.size(); ++i)
        sum += a[i] * b[i];
    return sum;
}

void Multiply(const std::vector<std::vector<double>>& m, const std::vector<double>& v, std::vector<double>& out)
{
    for (size_t r = 0; r < m.size(); ++r)
        out[r] = Dot(m[r], v);
}

/// The interval of position x: it moves on only while x lies strictly past
/// the interval's upper knot, so a position on an inner knot belongs to the
/// interval that ends there.
size_t Advance(const std::vector<double>& knots, size_t interval, double x)
{
    while (interval + 2 < knots.size() && x > knots[interval + 1])
        ++interval;
    return interval;
}

} // namespace

LeastSquaresHermiteSpline::LeastSquaresHermiteSpline(const std::vector<double>& x, size_t knotCount)
    : m_basis{HermiteBasis::H00, HermiteBasis::H10, HermiteBasis::H01, HermiteBasis::H11}
{
    const size_t n = x.size();
    m_knots.resize(knotCount);
    for (size_t k = 0; k < knotCount; ++k)
        m_knots[k] = (x[n - 1] - x[0]) / static_cast<double>(knotCount - 1) * static_cast<double>(k) + x[0];
    m_knots[knotCount - 1] = x[n - 1];

    const size_t rows = 2 * knotCount;
    m_design.assign(rows, std::vector<double>(n, 0.0));
    size_t interval = 0;
    for (size_t j = 0; j < n; ++j) {
        interval = Advance(m_knots, interval, x[j]);
        const double t = (x[j] - m_knots[interval]) / (m_knots[interval + 1] - m_knots[interval]);
        for (size_t q = 0; q < 4; ++q)
            m_design[2 * interval + q][j] = m_basis[q](t);
    }
    m_normal.assign(rows, std::vector<double>(rows, 0.0));
    for (size_t r = 0; r < rows; ++r) {
        m_normal[r][r] = Dot(m_design[r], m_design[r]);
        for (size_t s = 0; s < r; ++s)
            m_normal[s][r] = m_normal[r][s] = Dot(m_design[s], m_design[r]);
    }
    m_coefficients.assign(rows, 0.0);
}

void LeastSquaresHermiteSpline::Fit(const std::vector<double>& y)
{
    std::vector<double> b(m_design.size());
    for (size_t r = 0; r < m_design.size(); ++r)
        b[r] = Dot(m_design[r], y);
    m_coefficients = b;
    SolveConjugateGradient(m_normal, b, m_coefficients, 2 * m_design.size(), 1e-7);
}

void LeastSquaresHermiteSpline::Evaluate(const std::vector<double>& positions, std::vector<double>& out) const
{
    size_t interval = 0;
    for (size_t j = 0; j < positions.size(); ++j) {
        interval = Advance(m_knots, interval, positions[j]);
        const double t = (positions[j] - m_knots[interval]) / (m_knots[interval + 1] - m_knots[interval]);
        double value = 0.0;
        for (size_t q = 0; q < 4; ++q)
            value += m_basis[q](t) * m_coefficients[2 * interval + q];
        out[j] = value;
    }
}

void SolveConjugateGradient(const std::vector<std::vector<double>>& m, const std::vector<double>& b,
                            std::vector<double>& x, size_t maxIterations, double tolerance)
{
    const size_t n = x.size();
    std::vector<double> r(n);
    std::vector<double> q(n);
    Multiply(m, x, q);
    for (size_t i = 0; i < n; ++i)
        r[i] = b[i] - q[i];
    std::vector<double> p = r;
    double rs = Dot(r, r);
    if (rs < tolerance)
        return;
    for (size_t k = 0; k < maxIterations; ++k) {
        Multiply(m, p, q);
        const double alpha = rs / Dot(p, q);
        for (size_t i = 0; i < n; ++i) {
            x[i] += alpha * p[i];
            r[i] -= alpha * q[i];
        }
        const double next = Dot(r, r);
        if (next < tolerance)
            return;
        for (size_t i = 0; i < n; ++i)
            p[i] = r[i] + (next / rs) * p[i];
        rs = next;
    }
}

} // namespace Orvane::Proc

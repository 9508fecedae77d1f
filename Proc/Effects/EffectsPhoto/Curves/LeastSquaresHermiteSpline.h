#pragma once

#include <functional>
#include <vector>

namespace Orvane::Proc {

/// A cubic Hermite spline with equally spaced knots fitted to samples by
/// least squares: a value and a slope per knot (c[2k], c[2k + 1]), found by
/// conjugate gradients on the normal equations. The design and normal
/// matrices depend only on the sample positions and the knot count, so one
/// spline serves any number of fits over the same positions.
/// @code
/// std::vector<double> x(256), y(256), smooth(256);
/// std::iota(x.begin(), x.end(), 0.0);
/// Proc::LeastSquaresHermiteSpline spline(x, 5);
/// spline.Fit(y);
/// spline.Evaluate(x, smooth);
/// @endcode
class LeastSquaresHermiteSpline
{
public:
    /// x: ascending sample positions; knotCount at least 2.
    LeastSquaresHermiteSpline(const std::vector<double>& x, size_t knotCount);

    /// The least-squares coefficients for the values y at the sample positions.
    void Fit(const std::vector<double>& y);
    /// The spline at ascending positions within the knots' span, into `out`
    /// (sized by the caller).
    void Evaluate(const std::vector<double>& positions, std::vector<double>& out) const;

    const std::vector<double>& GetKnots() const { return m_knots; }
    const std::vector<double>& GetCoefficients() const { return m_coefficients; }

private:
    std::vector<std::function<double(double)>> m_basis;
    std::vector<double> m_knots;
    /// 2K rows of N: basis q of the interval of sample j at row 2i + q.
    std::vector<std::vector<double>> m_design;
    /// The normal matrix, design times its transpose.
    std::vector<std::vector<double>> m_normal;
    std::vector<double> m_coefficients;
};

/// Conjugate gradients for the symmetric positive definite system M x = b,
/// starting from x; stops when the squared residual falls below the
/// tolerance or after maxIterations steps.
void SolveConjugateGradient(const std::vector<std::vector<double>>& m, const std::vector<double>& b,
                            std::vector<double>& x, size_t maxIterations, double tolerance);

} // namespace Orvane::Proc

#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/AutoApplySpinBox.h"

#include "TestSupport/Basics/RowName.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <type_traits>

using namespace Orvane;
using namespace Orvane::Glimmora;

namespace {

// Both forms of the field behave alike; each row runs on both.
struct KeyCase
{
    const char* name;
    int minimum;
    int value;
    const char* suffix;
    bool eraseText;
    Qt::Key key;
    bool accepted;
};

class SpinBoxKey : public ::testing::TestWithParam<KeyCase>
{
protected:
    template <class Box>
    QString TypeInto()
    {
        const KeyCase& row = GetParam();
        Box box;
        // Whole numbers, so that both forms show the same text.
        if constexpr (std::is_base_of_v<QDoubleSpinBox, Box>)
            box.setDecimals(0);
        box.setRange(row.minimum, 1000);
        box.setSuffix(row.suffix);
        box.setValue(row.value);
        box.show();
        box.setFocus();
        QLineEdit* edit = box.template findChild<QLineEdit*>();
        if (row.eraseText)
            edit->clear();
        edit->end(false);
        const QString before = edit->text();
        QTest::keyClick(&box, row.key);
        return before == edit->text() ? QString("unchanged") : edit->text();
    }
};

TEST_P(SpinBoxKey, RefusesWhatOnlyLengthensTheNumber)
{
    const KeyCase& row = GetParam();
    const QString integer = TypeInto<IntSpinBox>();
    const QString floating = TypeInto<ValidationSpinBox<QDoubleSpinBox>>();
    EXPECT_EQ(integer != "unchanged", row.accepted) << "integer: " << integer.toStdString();
    EXPECT_EQ(floating != "unchanged", row.accepted) << "floating: " << floating.toStdString();
}

const KeyCase kKeyCases[] = {
    {"PlusIgnored", 0, 5, "", false, Qt::Key_Plus, false},
    {"ZeroAfterLoneZero", 0, 0, "", false, Qt::Key_0, false},
    {"ZeroAtValueZeroWithSuffix", 0, 0, "%", false, Qt::Key_0, false},
    {"ZeroWithEmptyTextAndMinimumOne", 1, 5, "", true, Qt::Key_0, false},
    {"OneWithEmptyTextAndMinimumOne", 1, 5, "", true, Qt::Key_1, true},
    {"ZeroAfterFive", 0, 5, "", false, Qt::Key_0, true},
    {"DigitAtValueZero", 0, 0, "", false, Qt::Key_7, true},
};

INSTANTIATE_TEST_SUITE_P(ValidationSpinBox, SpinBoxKey, ::testing::ValuesIn(kKeyCases), Testing::RowName());

TEST(AutoApplySpinBox, ReturnEmitsApplyBeforeTheFieldCommits)
{
    AutoApplySpinBox<IntSpinBox> box;
    box.setRange(0, 100);
    box.show();
    box.setFocus();
    box.findChild<QLineEdit*>()->selectAll();
    QTest::keyClicks(&box, "42");
    std::vector<int> valuesAtApply;
    QObject::connect(&box, &IntSpinBox::apply, [&] { valuesAtApply.push_back(box.value()); });
    QSignalSpy editingFinished(&box, &QAbstractSpinBox::editingFinished);
    QTest::keyClick(&box, Qt::Key_Return);
    QTest::keyClick(&box, Qt::Key_Enter);
    ASSERT_EQ(valuesAtApply.size(), 2u);
    EXPECT_EQ(box.value(), 42);
    EXPECT_GE(editingFinished.count(), 1);
}

TEST(AutoApplySpinBox, DoubleFormAppliesToo)
{
    AutoApplySpinBox<DoubleSpinBox> box;
    box.show();
    QSignalSpy spy(&box, &DoubleSpinBox::apply);
    QTest::keyClick(&box, Qt::Key_Enter);
    EXPECT_EQ(spy.count(), 1);
}

TEST(IntSpinBox, PlainFieldsNeverApplyOnReturn)
{
    IntSpinBox integer;
    DoubleSpinBox floating;
    QSignalSpy integerSpy(&integer, &IntSpinBox::apply);
    QSignalSpy floatingSpy(&floating, &DoubleSpinBox::apply);
    QTest::keyClick(&integer, Qt::Key_Return);
    QTest::keyClick(&floating, Qt::Key_Enter);
    EXPECT_EQ(integerSpy.count() + floatingSpy.count(), 0);
}

} // namespace

// Building the line chart's series from stored measures: the last measures, and the means per day,
// week and month, with their labels and value range.
#include "ChartFixture.hpp"

#include "framework/gui/medicalLineChart/MedicalLineChart.hpp"
#include "framework/gui/medicalLineChart/models/FilterSerieTypeEum.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace charts_tests {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// A bucket without measures holds this value instead of a mean. It stays distinct because the
// measures used here are positive.
constexpr double GAP = -1;

// Needs a serie that has been built: before the first build processedSerie() holds nothing to
// dereference.
std::vector<std::string> labelsOf(const MedicalLineChart& chart) {
    std::vector<std::string> labels;
    for (const auto& entry : *chart.processedSerie()) labels.push_back(entry.label);
    return labels;
}

// Reads only the first value of each entry. The second one, -1 in a single serie, has to be
// compared separately.
std::vector<double> valuesOf(const MedicalLineChart& chart) {
    std::vector<double> values;
    for (const auto& entry : *chart.processedSerie()) values.push_back(entry.firstValue);
    return values;
}

void buildSingle(MedicalLineChart& chart, const PulseMeasureCollection& list, int type, int length) {
    chart.createSingleSerie(chartData(list), "HRValue", "timestamp", type, length);
}

// Lookup by name ignores case but wants the whole name: "Day" is found, "YEARS" gives -1.
// Searching with rfind from position 0 can match only at the start, so a result of 0 means the
// text begins with "UNKNOWN", whatever follows.
TEST(FilterSerieTypeEum, NamesAndCodes) {
    EXPECT_EQ(FilterSerieTypeEum::toString(FilterSerieTypeEum::WEEK), "WEEK");
    EXPECT_EQ(FilterSerieTypeEum::toString(FilterSerieTypeEum::YEAR), "YEAR");
    EXPECT_EQ(FilterSerieTypeEum::toString(0).rfind("UNKNOWN", 0), 0u);
    EXPECT_EQ(FilterSerieTypeEum::getId("week"), FilterSerieTypeEum::WEEK);
    EXPECT_EQ(FilterSerieTypeEum::getId("Day"), FilterSerieTypeEum::DAY);
    EXPECT_EQ(FilterSerieTypeEum::getId("LAST"), FilterSerieTypeEum::LAST);
    EXPECT_EQ(FilterSerieTypeEum::getId("YEARS"), -1);
}

class SerieBuilding : public ::testing::Test {
protected:
    // Buckets are counted back from the current time, so every expected label and index below
    // rests on this fixed clock. The fixture is declared before the chart, so it is built first
    // and destroyed last.
    SerieBuilding() { fixture.setNow(localMs(2026, 3, 11, 15, 30)); }  // a Wednesday

    ChartFixture fixture;
    MedicalLineChart chart;
};

// Two states must stay apart: -1 with no serie before any build, and 0 with an existing serie
// after a build from no records. serieLength() counts the entries that hold measures, not the
// buckets, hence 0 beside 14 day buckets.
TEST_F(SerieBuilding, NoSerieBeforeTheFirstBuildAndAnEmptyOneFromNoRecords) {
    EXPECT_EQ(chart.serieLength(), -1);
    EXPECT_FALSE(chart.processedSerie());
    const auto empty = measureList({});
    buildSingle(chart, *empty, FilterSerieTypeEum::LAST, 10);
    EXPECT_EQ(chart.serieLength(), 0);
    EXPECT_TRUE(chart.processedSerie()->empty());
    buildSingle(chart, *empty, FilterSerieTypeEum::DAY, 14);
    EXPECT_EQ(chart.serieLength(), 0);
    EXPECT_EQ(chart.processedSerie()->size(), 14u);
}

// YEAR has a name in the enumeration but the chart makes no buckets for it, so it ends like the
// unknown code 99: an empty serie and no exception, even with measures at hand.
TEST_F(SerieBuilding, ALengthOfZeroOrATypeWithoutBucketsGivesAnEmptySerie) {
    const auto list = measureList({{70, localMs(2026, 3, 11, 9)}, {72, localMs(2026, 3, 10, 9)}});
    for (int type : {FilterSerieTypeEum::LAST, FilterSerieTypeEum::DAY, FilterSerieTypeEum::WEEK,
                     FilterSerieTypeEum::MONTH}) {
        buildSingle(chart, *list, type, 0);
        EXPECT_EQ(chart.serieLength(), 0) << FilterSerieTypeEum::toString(type);
        EXPECT_TRUE(chart.processedSerie()->empty());
    }
    for (int type : {FilterSerieTypeEum::YEAR, 99}) {
        buildSingle(chart, *list, type, 12);
        EXPECT_EQ(chart.serieLength(), 0) << type;
        EXPECT_TRUE(chart.processedSerie()->empty());
    }
}

// The list is turned round, so 64, 61, 78 become 78, 61, 64. The range is the smallest and largest
// kept value widened by 5: 61 - 5 = 56 and 78 + 5 = 83. The filtered 90 must not reach it, or the
// maximum would be 95.
TEST_F(SerieBuilding, LastPutsTheNewestOfTheFilteredMeasuresRightmost) {
    // Newest first, as the user model keeps them; the training one is filtered out.
    const auto list = measureList({{64, localMs(2026, 3, 11, 8)},
                                   {90, localMs(2026, 3, 10, 18), 1},
                                   {61, localMs(2026, 3, 9, 8)},
                                   {78, localMs(2026, 2, 28, 8)}});
    list->setFilterFunction([](const PulseMeasureVO& measure) { return measure.HRType == 0; });
    list->refresh();
    buildSingle(chart, *list, FilterSerieTypeEum::LAST, 10);
    EXPECT_THAT(labelsOf(chart), ElementsAre("2/28", "3/9", "3/11"));
    EXPECT_THAT(valuesOf(chart), ElementsAre(78, 61, 64));
    EXPECT_EQ(chart.serieLength(), 3);
    EXPECT_EQ(chart.minValue(), 56);
    EXPECT_EQ(chart.maxValue(), 83);
    for (const auto& entry : *chart.processedSerie()) EXPECT_EQ(entry.secondValue, -1);
}

TEST_F(SerieBuilding, LastTakesOnlyTheNewestRecords) {
    std::vector<Measure> measures;
    // Values grow with age, from 60 today to 71 eleven days back. Ten places leave out 70 and 71,
    // so the oldest entry kept is 69, nine days before 3/11, which gives the front label 3/2.
    for (int i = 0; i < 12; ++i) measures.push_back({60 + i, localMs(2026, 3, 11 - i, 8)});
    buildSingle(chart, *measureList(measures), FilterSerieTypeEum::LAST, 10);
    EXPECT_THAT(valuesOf(chart), ElementsAre(69, 68, 67, 66, 65, 64, 63, 62, 61, 60));
    EXPECT_EQ(chart.processedSerie()->front().label, "3/2");
    EXPECT_EQ(chart.serieLength(), 10);
}

TEST_F(SerieBuilding, AMeasureWithoutATimeStampIsPassedOver) {
    const auto list = measureList({{64, localMs(2026, 3, 11, 8)}, {70, 0}});
    // The time is removed from the stored record itself. Such a measure can have neither a label
    // nor a bucket, so it is dropped and the other one still shows.
    list->source()[1]->timestamp.reset();
    buildSingle(chart, *list, FilterSerieTypeEum::LAST, 10);
    EXPECT_THAT(valuesOf(chart), ElementsAre(64));
}

// The mean is rounded up at the given number of decimals: 211 / 3 = 70.33 gives 70.4 with one
// decimal and 71 with none. The comparison is exact, so the result must be the very double that
// the literal 70.4 stands for.
TEST_F(SerieBuilding, BucketMeansAreRoundedUpToTheirPrecision) {
    struct Case {
        std::vector<int> values;
        double precision;
        double mean;
    };
    const Case cases[] = {
        {{70, 73}, 1, 71.5},
        {{70, 73}, 0, 72},
        {{70, 70, 71}, 1, 70.4},  // 70.33 rounded up, not to the nearest
        {{70, 70, 71}, 0, 71},
        {{64}, 2, 64},
    };
    for (const auto& c : cases) {
        std::vector<Measure> measures;
        for (size_t i = 0; i < c.values.size(); ++i)
            measures.push_back({c.values[i], localMs(2026, 3, 11, 8 + static_cast<int>(i))});
        chart.setRoundMeanPrecision(c.precision);
        // One day bucket takes in all the values, since they are an hour apart on the same day.
        // The precision is set before the build because the means are computed there.
        buildSingle(chart, *measureList(measures), FilterSerieTypeEum::DAY, 1);
        EXPECT_THAT(valuesOf(chart), ElementsAre(c.mean)) << ::testing::PrintToString(c.values) << " " << c.precision;
    }
}

// The day case has ten buckets, nine of them empty. Their -1 must stay out of the range, or the
// minimum would fall to 0 instead of 71 - 5 = 66. In the last case 3 - 5 would be -2 and is held
// at 0.
TEST_F(SerieBuilding, TheRangeCutsItsValuesThenWidensByTheGapNotBelowZero) {
    struct Case {
        std::vector<int> values;
        int type;
        int32_t min, max;
    };
    const Case cases[] = {
        {{70, 73}, FilterSerieTypeEum::DAY, 66, 76},  // mean 71.5 stored as 71
        {{61, 78, 70}, FilterSerieTypeEum::LAST, 56, 83},
        {{3, 40}, FilterSerieTypeEum::LAST, 0, 45},
    };
    for (const auto& c : cases) {
        std::vector<Measure> measures;
        for (size_t i = 0; i < c.values.size(); ++i)
            measures.push_back({c.values[i], localMs(2026, 3, 11, 8 + static_cast<int>(i))});
        buildSingle(chart, *measureList(measures), c.type, 10);
        EXPECT_EQ(chart.minValue(), c.min) << ::testing::PrintToString(c.values);
        EXPECT_EQ(chart.maxValue(), c.max) << ::testing::PrintToString(c.values);
    }
}

// A day includes its first millisecond and excludes the next midnight. So 70 and 72, at the two
// ends of 3/11, give the mean 71, and 80 is left out. Fourteen days ending on 3/11 start on 2/26,
// February having 28 days, which leaves 50 outside as well.
TEST_F(SerieBuilding, DaysEndWithTodayAndHoldTheirWholeDay) {
    const auto list = measureList({
        {80, localMs(2026, 3, 12, 0, 0, 0, 0)},  // tomorrow: outside
        {70, localMs(2026, 3, 11, 23, 59, 59, 999)},
        {72, localMs(2026, 3, 11, 0, 0, 0, 0)},
        {66, localMs(2026, 3, 10, 23, 59, 59, 999)},
        {50, localMs(2026, 2, 25, 23, 0)},  // the day before the first bucket
    });
    buildSingle(chart, *list, FilterSerieTypeEum::DAY, 14);
    std::vector<double> expected(14, GAP);
    expected[12] = 66;
    expected[13] = 71;
    EXPECT_THAT(valuesOf(chart), ElementsAreArray(expected));
    EXPECT_EQ(chart.serieLength(), 2);
    EXPECT_THAT(labelsOf(chart), ElementsAre("2/26", "2/27", "2/28", "3/1", "3/2", "3/3", "3/4", "3/5", "3/6", "3/7",
                                             "3/8", "3/9", "3/10", "3/11"));
}

TEST_F(SerieBuilding, OnlyTodaysMeasuresGiveThirteenGapsThenToday) {
    buildSingle(chart, *measureList({{70, localMs(2026, 3, 11, 9)}}), FilterSerieTypeEum::DAY, 14);
    std::vector<double> expected(14, GAP);
    expected[13] = 70;
    EXPECT_THAT(valuesOf(chart), ElementsAreArray(expected));
    EXPECT_EQ(chart.serieLength(), 1);
}

// The current week starts on Sunday 3/8, and nine weeks earlier is 1/4, the first bucket. One
// minute separates the 60 from the 70, yet they land in different weeks. The 90 falls on 1/3, one
// day too early for any bucket.
TEST_F(SerieBuilding, WeeksRunFromSundayAndAreLabelledWithIt) {
    const auto list = measureList({
        {70, localMs(2026, 3, 8, 0, 0)},       // the Sunday that starts this week
        {60, localMs(2026, 3, 7, 23, 59)},     // the Saturday before
        {90, localMs(2026, 1, 3, 12, 0)},      // a Saturday ten weeks before this one
    });
    buildSingle(chart, *list, FilterSerieTypeEum::WEEK, 10);
    EXPECT_THAT(labelsOf(chart),
                ElementsAre("1/4", "1/11", "1/18", "1/25", "2/1", "2/8", "2/15", "2/22", "3/1", "3/8"));
    EXPECT_THAT(valuesOf(chart), ElementsAre(GAP, GAP, GAP, GAP, GAP, GAP, GAP, GAP, 60, 70));
}

// Stepping back month by month from the 31st would meet dates such as 31 February, which roll over
// into March, so that one month came twice and another not at all. Buckets start on the first of
// the month instead. February holds 64 and 62, mean 63.
TEST_F(SerieBuilding, TwelveMonthsOnThe31stCoverTwelveCalendarMonths) {
    fixture.setNow(localMs(2026, 3, 31, 20));
    const auto list = measureList({
        {70, localMs(2026, 3, 1, 0, 0)},
        {64, localMs(2026, 2, 28, 23, 0)},
        {62, localMs(2026, 2, 1, 9)},
        {68, localMs(2025, 4, 30, 9)},
        {99, localMs(2025, 3, 31, 9)},  // the month before the first
    });
    buildSingle(chart, *list, FilterSerieTypeEum::MONTH, 12);
    EXPECT_THAT(labelsOf(chart),
                ElementsAre("4/1", "5/1", "6/1", "7/1", "8/1", "9/1", "10/1", "11/1", "12/1", "1/1", "2/1", "3/1"));
    EXPECT_THAT(valuesOf(chart), ElementsAre(68, GAP, GAP, GAP, GAP, GAP, GAP, GAP, GAP, GAP, 63, 70));
}

TEST_F(SerieBuilding, ADayWithTwentyThreeHoursIsStillOneBucket) {
    // Summer time starts in Paris on Sunday 29 March 2026 at 02:00.
    fixture.setNow(localMs(2026, 4, 2, 10));
    const auto list = measureList({
        {75, localMs(2026, 3, 30, 0, 10)},
        {70, localMs(2026, 3, 29, 23, 30)},
        {60, localMs(2026, 3, 29, 0, 30)},
        {65, localMs(2026, 3, 28, 23, 30)},
    });
    // Fourteen days ending on 4/2 start on 3/20, so index 8 is 3/28. With fixed steps of 24 hours
    // back from 4/2, the 3/29 bucket would start at 23:00 on 3/28 and take its 65 too. The mean of
    // 65, 60 and 70 is still 65, so it is the entry for 3/28 that would show the error.
    buildSingle(chart, *list, FilterSerieTypeEum::DAY, 14);
    const auto& serie = *chart.processedSerie();
    ASSERT_EQ(serie.size(), 14u);
    EXPECT_EQ(serie[8], LabeledData("3/28", 65));
    EXPECT_EQ(serie[9], LabeledData("3/29", 65));
    EXPECT_EQ(serie[10], LabeledData("3/30", 75));
}

// If the end of 11/4 were taken as its 01:00 start plus 24 hours, it would reach 01:00 on 11/5 and
// also take in the 80 measured at 00:30. The first mean would then be 70 instead of 60.
TEST(SerieBuildingAcrossAMissingMidnight, EachMeasureFallsInOneDayOnly) {
    // Sao Paulo went from 00:00 straight to 01:00 on 4 November 2018: that day starts at 01:00.
    ChartFixture fixture("en", "America/Sao_Paulo");
    fixture.setNow(localMs(2018, 11, 6, 12));
    const auto list = measureList({
        {80, localMs(2018, 11, 5, 0, 30)},
        {60, localMs(2018, 11, 4, 12)},
    });
    MedicalLineChart chart;
    buildSingle(chart, *list, FilterSerieTypeEum::DAY, 3);
    EXPECT_THAT(labelsOf(chart), ElementsAre("11/4", "11/5", "11/6"));
    EXPECT_THAT(valuesOf(chart), ElementsAre(60, 80, GAP));
}

// Both ways of labelling are checked: LAST takes the date of the measure, DAY that of the bucket.
// The second build needs no measure, since an empty bucket is labelled too.
TEST(SerieLabels, DayFirstInFrenchMonthFirstElsewhere) {
    for (const auto& [language, label] : {std::pair{"fr", "5/3"}, {"en", "3/5"}, {"de", "3/5"}}) {
        ChartFixture fixture(language);
        fixture.setNow(localMs(2026, 3, 5, 20));
        MedicalLineChart chart;
        buildSingle(chart, *measureList({{70, localMs(2026, 3, 5, 8)}}), FilterSerieTypeEum::LAST, 10);
        EXPECT_THAT(labelsOf(chart), ElementsAre(label)) << language;
        buildSingle(chart, *measureList({}), FilterSerieTypeEum::DAY, 1);
        EXPECT_THAT(labelsOf(chart), ElementsAre(label)) << language;
    }
}

struct BloodPressure {
    double systolic, diastolic, takenAt;
};

TEST_F(SerieBuilding, ADoubleSerieReadsTheWholeListAndMeansBothValues) {
    using Records = RecordListCollection<BloodPressure>::Records;
    const Records all = {std::make_shared<BloodPressure>(BloodPressure{121, 80, localMs(2026, 3, 11, 8)}),
                         std::make_shared<BloodPressure>(BloodPressure{124, 79, localMs(2026, 3, 11, 20)}),
                         std::make_shared<BloodPressure>(BloodPressure{130, 85, localMs(2026, 3, 9, 8)})};
    // The first list holds one record, the second all three. The expected 130/85 on 3/9 comes from
    // a record found only in the second, which shows the list the chart reads. The reader answers
    // any name other than the two pressures with the time.
    const RecordListCollection<BloodPressure> data({all[0]}, all,
                                                   [](const BloodPressure& record, const std::string& field) {
                                                       if (field == "systolic") return record.systolic;
                                                       if (field == "diastolic") return record.diastolic;
                                                       return record.takenAt;
                                                   });
    chart.createDoubleSerie(data, "systolic", "diastolic", "takenAt", FilterSerieTypeEum::DAY, 3);
    EXPECT_THAT(*chart.processedSerie(), ElementsAre(LabeledData("3/9", 130, 85), LabeledData("3/10", -1, -1),
                                                     LabeledData("3/11", 122.5, 79.5)));
    EXPECT_EQ(chart.serieLength(), 2);
    // The range spans both values: the lowest second value, 79.5, is cut to 79 and gives 74, while
    // the highest first value, 130, gives 135.
    EXPECT_EQ(chart.minValue(), 74);
    EXPECT_EQ(chart.maxValue(), 135);

    // LAST goes by position in the list and not by time: it takes the first two records and turns
    // them round, so the one taken at 8:00 stands right of the one taken at 20:00. Callers must
    // pass the newest first.
    chart.createDoubleSerie(data, "systolic", "diastolic", "takenAt", FilterSerieTypeEum::LAST, 2);
    EXPECT_THAT(*chart.processedSerie(), ElementsAre(LabeledData("3/11", 124, 79), LabeledData("3/11", 121, 80)));
}

}  // namespace
}  // namespace charts_tests

// SPDX-License-Identifier: MIT
// An exercise session's counts: each set once, nothing outside its kind or
// past its sets, a fresh count for each exercise, and the curves' hint.
#include "analysis/exercisesession.h"

#include <gtest/gtest.h>

namespace nash2x2 {
namespace {

TEST(ExerciseSessionTest, CountsEachSetOnceAndOnlyWhileItLasts)
{
    ExerciseSession session;
    EXPECT_FALSE(session.FindSet(0)); // no exercise: nothing counts
    EXPECT_EQ(session.SetsFound(), 0U);

    session.Start(ExerciseKind::AtN, 3, 4, false);
    EXPECT_FALSE(session.FindSet(1));
    EXPECT_TRUE(session.FindSet(1)); // found before
    EXPECT_FALSE(session.FindSet(3)); // past the sets
    EXPECT_EQ(session.SetsFound(), 1U);
    EXPECT_EQ(session.Sets(), 3U);

    session.Start(ExerciseKind::AtN, 2, 4, false); // a new exercise counts from none
    EXPECT_EQ(session.SetsFound(), 0U);
    EXPECT_EQ(session.Sets(), 2U);

    session.Start(ExerciseKind::Ranges, 2, 4, false); // an exercise for every n counts ranges
    EXPECT_FALSE(session.FindSet(0));
    EXPECT_EQ(session.SetsFound(), 0U);
    session.SetRangesRight(3);
    EXPECT_EQ(session.RangesRight(), 3U);
    EXPECT_EQ(session.Ranges(), 4U);

    EXPECT_TRUE(session.End());
    EXPECT_FALSE(session.End()); // none under way
    EXPECT_EQ(session.RangesRight(), 0U);
    session.SetRangesRight(2);
    EXPECT_EQ(session.RangesRight(), 0U);
}

TEST(ExerciseSessionTest, TheCurvesHint)
{
    ExerciseSession session;
    EXPECT_TRUE(session.CurvesShown()); // outside an exercise
    session.Start(ExerciseKind::AtN, 1, 1, false);
    EXPECT_FALSE(session.CurvesShown());
    EXPECT_FALSE(session.CurvesHinted());
    session.ShowCurves();
    EXPECT_TRUE(session.CurvesShown());
    EXPECT_TRUE(session.CurvesHinted());
    session.Start(ExerciseKind::AtN, 1, 1, false); // the next exercise hides them again
    EXPECT_FALSE(session.CurvesShown());
    EXPECT_FALSE(session.CurvesHinted());
    session.End();
    EXPECT_TRUE(session.CurvesShown());
    EXPECT_FALSE(session.CurvesHinted());

    // Shown from the start: no hint to give.
    session.Start(ExerciseKind::Ranges, 1, 1, true);
    session.ShowCurves();
    EXPECT_TRUE(session.CurvesShown());
    EXPECT_FALSE(session.CurvesHinted());
}

} // namespace
} // namespace nash2x2

#pragma once
// Waiting on the event loop in a GoogleTest test. QTest's QTRY_ macros report a miss to
// QTest's own log, which a GoogleTest program never opens, and then leave the test body
// quietly: a miss passes unseen, with every check after it. These wait the same way
// (events processed until the condition holds, 5 s at most) and then check through
// GoogleTest, so a miss fails the test and the checks after it still run.

#include <QTest>
#include <gtest/gtest.h>

#define EXPECT_EVENTUALLY(condition)                                                                         \
    do {                                                                                                     \
        (void)QTest::qWaitFor([&] { return bool(condition); });                                              \
        EXPECT_TRUE(condition) << "still false after waiting";                                               \
    } while (false)

#define EXPECT_EQ_EVENTUALLY(actual, expected)                                                               \
    do {                                                                                                     \
        (void)QTest::qWaitFor([&] { return (actual) == (expected); });                                       \
        EXPECT_EQ(actual, expected);                                                                         \
    } while (false)

// The same for a condition the rest of the test stands on: a miss ends the test.
#define ASSERT_EVENTUALLY(condition)                                                                         \
    do {                                                                                                     \
        (void)QTest::qWaitFor([&] { return bool(condition); });                                              \
        ASSERT_TRUE(condition) << "still false after waiting";                                               \
    } while (false)

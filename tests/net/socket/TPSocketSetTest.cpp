#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

#include "net/TPSocketSet.h"

TEST(TPSocketSet, AddRemoveAndCapacity)
{
    TPSocketSet set;
    EXPECT_EQ(set.Add(-1), -1);
    EXPECT_EQ(set.Add(5), 0);
    EXPECT_EQ(set.Add(5), 1);
    EXPECT_TRUE(set.IsSet(5));
    EXPECT_FALSE(set.IsSet(6));
    set.Remove(5);
    EXPECT_FALSE(set.IsSet(5));
    for (int32_t i = 0; i < TPSocketSet::kMaxSockets; ++i)
        ASSERT_EQ(set.Add(i), 0);
    EXPECT_TRUE(set.IsFull());
    EXPECT_EQ(set.Add(TPSocketSet::kMaxSockets), -1);
    set.Zero();
    EXPECT_EQ(set.Count(), 0);
    EXPECT_FALSE(set.IsSet(7));
}

// Descriptors from 1024 on are where an fd_set would write past its end.
TEST(TPSocketSet, DescriptorsAbove1024AreWaitedOn)
{
    rlimit limit{};
    getrlimit(RLIMIT_NOFILE, &limit);
    if (limit.rlim_cur < 2100)
        GTEST_SKIP() << "descriptor limit too low";
    int pair[2];
    ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, pair), 0);
    int high = fcntl(pair[0], F_DUPFD, 2000);
    ASSERT_GE(high, 2000);
    ASSERT_EQ(write(pair[1], "x", 1), 1);

    TPSocketSet readSet;
    TPSocketSet writeSet;
    readSet.Add(high);
    readSet.Add(pair[1]);
    writeSet.Add(high);
    EXPECT_EQ(TPSelect(&readSet, &writeSet, nullptr, 0, 100000), 2);
    EXPECT_TRUE(readSet.IsSet(high));
    EXPECT_FALSE(readSet.IsSet(pair[1]));
    EXPECT_TRUE(writeSet.IsSet(high));
    close(high);
    close(pair[0]);
    close(pair[1]);
}

TEST(TPSocketSet, SelectResultsLikeSelect)
{
    int pair[2];
    ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, pair), 0);
    TPSocketSet readSet;
    readSet.Add(pair[0]);
    // Nothing to read: timeout empties the set.
    EXPECT_EQ(TPSelect(&readSet, nullptr, nullptr, 0, 1000), 0);
    EXPECT_EQ(readSet.Count(), 0);

    // End of stream reads as readable.
    shutdown(pair[1], SHUT_WR);
    readSet.Add(pair[0]);
    EXPECT_EQ(TPSelect(&readSet, nullptr, nullptr, 0, 1000), 1);
    EXPECT_TRUE(readSet.IsSet(pair[0]));

    // A closed descriptor fails the whole wait, as select does.
    int closed = dup(pair[0]);
    close(closed);
    readSet.Zero();
    readSet.Add(closed);
    errno = 0;
    EXPECT_EQ(TPSelect(&readSet, nullptr, nullptr, 0, 1000), -1);
    EXPECT_EQ(errno, EBADF);
    EXPECT_EQ(TPSelect(nullptr, nullptr, nullptr, -1, 0), -1);

    bool readable = false;
    bool writable = false;
    EXPECT_EQ(TPSelectOne(pair[1], true, true, 0, 1000, &readable, &writable), 1);
    EXPECT_FALSE(readable);
    EXPECT_TRUE(writable);
    close(pair[0]);
    close(pair[1]);
}

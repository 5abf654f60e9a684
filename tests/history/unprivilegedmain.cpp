// SPDX-License-Identifier: MIT
// The tests of this program need permission bits to hold, and they do not
// stop root: started as root, the program first becomes the user "nobody".
// Started as anyone else, it runs as it is.
#include <gtest/gtest.h>

#include <grp.h>
#include <pwd.h>
#include <unistd.h>

#include <cstdio>

namespace {

bool becomeNobody()
{
    const passwd *nobody = getpwnam("nobody");
    if (nobody == nullptr || setgroups(0, nullptr) != 0 || setgid(nobody->pw_gid) != 0 ||
        setuid(nobody->pw_uid) != 0)
        return false;
    return getuid() != 0 && geteuid() != 0;
}

} // namespace

int main(int argc, char **argv)
{
    testing::InitGoogleTest(&argc, argv);
    if (geteuid() == 0 && !becomeNobody()) {
        std::perror("Cannot become the user nobody");
        return 1;
    }
    return RUN_ALL_TESTS();
}

// The command lists in docs/ are those the command trees make now: a changed tree without a new list
// fails here.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

TEST(CommandList, DocsMatchEveryProgramsCommandTree)
{
    const std::string cmd = std::string(T4471_BINARY_DIR) + "/tools/command_list --check " + T4471_SOURCE_DIR + "/docs";
    EXPECT_EQ(std::system(cmd.c_str()), 0) << "docs/commands_*.md are stale: run build/tools/command_list docs";
}

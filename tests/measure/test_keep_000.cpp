// After the unsaved-measurement warning: Ok keeps 000 under the next free number, and keeps it as 000
// when no number is free; Cancel deletes it.
#include <gtest/gtest.h>

#include <string>

#include "apps/common/keypad_actions.h"
#include "measure/datafile.h"
#include "runtime/build.h"
#include "support_measure.h"
#include "ui/listbox.h"

namespace {

class Keep000 : public ::testing::Test {
protected:
    void SetUp() override { program_build_set(&kv5102_build); }
    msr_disk disk;
};

TEST_F(Keep000, OkCancelAndNoFreeNumber)
{
    const struct {
        const char* what;
        uint16_t result;   // 1 Ok, 0 Cancel
        bool every_number_taken;
        const char* kept_as;   // where the measurement is afterwards, null: gone
    } cases[] = {
        {"Ok takes the next free number", 1, false, "003.M02"},
        {"Ok with no free number keeps 000", 1, true, "000.M02"},
        {"Cancel deletes 000", 0, false, nullptr},
    };
    for (const auto& c : cases) {
        for (const char* n : {"000.M02", "001.M02", "002.M02", "003.M02"}) msr_remove(n);
        msr_put("001.M02", "one");
        msr_put("002.M02", "two");
        msr_put("000.M02", "measurement");
        datafile_scan();
        if (c.every_number_taken) datafile_map.fill(DATAFILE_EXISTS);
        listbox.result = c.result;
        msr_run_with_engine(after_unsaved_warning);   // the delete yields to the other tasks
        if (c.kept_as != nullptr) {
            EXPECT_EQ(msr_slurp(c.kept_as), "measurement") << c.what;
        }
        if (c.kept_as == nullptr || std::string(c.kept_as) != "000.M02") {
            EXPECT_EQ(msr_slurp("000.M02"), "<missing>") << c.what;
        }
        EXPECT_EQ(msr_slurp("-01.M02"), "<missing>") << c.what;
        EXPECT_EQ(msr_slurp("001.M02"), "one") << c.what;
    }
}

}  // namespace

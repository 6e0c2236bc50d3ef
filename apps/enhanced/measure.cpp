// The Enhanced SLM program's measurement plug-in: the shared SLM engine with Back Erase and the level
// distribution, its 90-byte setup, its data file with mBBStat and the recall buffers of its data files.
#include "apps/enhanced/measure.h"

#include "apps/newer/measfile_recall.h"
#include "apps/slm/actions_slm.h"
#include "apps/slm/backerase.h"
#include "apps/slm/sequence.h"
#include "apps/slm/slm_engine.h"
#include "apps/slm/slm_setup.h"
#include "measure/measure.h"
#include "measure/measure_build.h"
#include "measure/recfile.h"
#include "measure/records.h"
#include "measure/sample.h"
#include "measure/setup.h"

namespace {
constexpr int8_t AVAIL_SEL1_DEFAULT = 5;
const std::array<uint8_t, SLM_SETUP_SIZE> defaults = slm_setup_defaults(AVAIL_SEL1_DEFAULT);

constexpr slm_variant variant = {1, nullptr};   // Back Erase; every derived result

void step() { slm_measure_step(variant); }
void apply(uint8_t slot) { slm_setup_apply(slot, 1); }
uint16_t header_size(uint8_t slot) { return slm_measfile_header_size(slot, 1); }

void file_write(fs_handle h, uint8_t stored) { slm_measfile_write(h, stored, 1); }

// The recall buffers of this program's data files.
const std::array<record_dest, TAG_COUNT> dest_table =
    recall_dest_table({TAG_CSETUP, TAG_CINITIAL, TAG_SERIALNO, TAG_MSETUP, TAG_MBASIC, TAG_MDECT1, TAG_MDECT2,
                       TAG_MDECT2PEAK, TAG_MBBSTAT});
}  // namespace

const setup_build enhanced_setup_build = {
    SLM_SETUP_SIZE,          defaults.data(),          slm_setup_validate,
    apply,                   nullptr,                  slm_setup_set_bandwidth,
    slm_setup_set_weighting1, slm_setup_set_det2_combination, slm_setup_step_bandwidth,
    slm_setup_step_det2,
};

const measure_build enhanced_measure_build = {
    &enhanced_setup_build, sample_from_files, step,       slm_measure_request, measure_is_stopped,
    slm_measure_has_unsaved_data, header_size, nullptr,   dest_table.data(),   backerase_sample,
    file_write,           slm_autostart_need,       nullptr,             slm_save_live,       measfile_apply_recalled_setup,
    slm_measure_has_unsaved_data, 1,   // no Short logging
};

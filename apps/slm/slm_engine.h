// The sound level meter engine of the Enhanced and Basic SLM programs: the Logging engine's per-tick
// and per-second steps without totals, logging or Short mode, a measurement being one period from its
// start to its stop; once a second the derived exposure, dose and level-difference results; the
// restart that chains the measurements of a timed sequence at one second boundary; and the suspension
// of the engine for the remote decay commands. A program names its variant of it.
#pragma once

#include <array>
#include <cstdint>

// What a program keeps of the shared engine.
struct slm_variant {
    uint8_t back_erase;              // 1: the back-erase snapshots of every running second
    // The time-weighting selection that the weighting-dependent derived results are formed for
    // (0 Fast, 1 Slow, 2 Impulse); null: all of them are formed.
    int8_t (*derived_selection)();
};

// The decay measurement of the remote test commands; read and written by the remote command set.
struct slm_decay_state {
    std::array<uint8_t, 3> mode;     // one flag per selection of detector_mode_select
    uint8_t running;
    std::array<int16_t, 2> result;   // 0 after decay_init
    int16_t value;                   // 3000 after decay_init
    std::array<int16_t, 3> words;    // 0 after decay_init
};

struct slm_engine_state {
    uint8_t req_restart;             // the next measurement of a sequence, taken after the display signal
    uint16_t suspended;              // while set the sample task samples but the engine does not run
    slm_decay_state decay;
};
extern slm_engine_state slm_eng;

// The per-slot loop with this engine's second-boundary sequence; nothing while suspended.
void slm_measure_step(const slm_variant& v);
// 1 stop; 2 start when sequence_time_reached, else continue; 3 start; 4 reset. Waits until the engine
// has taken the request, except while the engine is suspended: the request then stays set and is
// taken at the first second boundary after the resume. 0 for any other request.
uint8_t slm_measure_request(uint8_t request);
// The restart of a sequence's next measurement at the end of this second boundary.
void slm_request_restart();
// The period reset with the variant's back-erase state.
void slm_reset_period(const slm_variant& v);
// Once a second while running: LEPD, L_E and the exposure, the doses, LAIeq - LAeq, LCeq - LAeq.
void derived_results(const slm_variant& v);
// The engine modes of a setup: detector 2 RMS for modes 1 and 3, the AUX modes of the current setup,
// never Short mode.
void slm_measure_set_modes(uint8_t det2_mode);
// Unsaved data: meas_unsaved with at least 60 s in the period.
uint8_t slm_measure_has_unsaved_data();

void detector_mode_select(uint8_t selection);
// 0 running freely; while suspended 1 with a decay running, else 2.
uint8_t measure_state_code();
void decay_init();
void engine_suspend();
void engine_resume();

// Back to the program-start state (tests).
void slm_engine_reset();

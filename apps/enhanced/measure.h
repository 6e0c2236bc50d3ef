// The Enhanced SLM program's measurement plug-in and setup record.
#pragma once

struct measure_build;
struct setup_build;

extern const measure_build enhanced_measure_build;
extern const setup_build enhanced_setup_build;

#pragma once

#include "model/run_params.h"
#include "model/wektor.h"

#include <cstdint>

// The general record of the run: the scratch list of the teaching-hours
// computation, the version byte of the plan file read last, the modified flag
// of the open duty plan and the run parameters.
struct TOgolne {
    TUCharWektor Scratch;
    std::int8_t FileVersion = 0;
    std::uint8_t Modified = 0;
    TParametryUruchomieniowe RunParameters;

    TOgolne() = default;
    explicit TOgolne(TParametryUruchomieniowe params) : RunParameters(std::move(params)) {}
};

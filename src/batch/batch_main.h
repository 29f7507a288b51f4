#pragma once
// gradewise-batch: the program's core without a screen, for scripts and pipelines.

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace gw::batch {

// Runs one command line (the words after the program name); results on `out`, messages on
// `messages`. Returns the exit status.
int runBatch(const std::vector<std::string>& words, std::FILE* out, std::FILE* messages,
             std::optional<std::string> sourceDateEpoch);

} // namespace gw::batch

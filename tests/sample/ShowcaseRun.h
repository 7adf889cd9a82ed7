#pragma once
// Runs the game executable headless as a child process for the sample's
// end-to-end tests: a frame count, a fixed step, an optional scripted input
// and a fresh save folder; gives back its exit code, output, state hash and
// resident memory samples.

#include <string>
#include <vector>

namespace sample_test {

struct ShowcaseRun {
    int code = -1;
    std::string out, err, hash;
    bool saved = false;            // a save file was written
    std::vector<long> residentKiB; // sampled while it runs, in order

    // `input` is the text of the scripted input file; empty: none.
    static ShowcaseRun run(long frames, const std::string& input, double sampleSeconds = 0);
};

} // namespace sample_test

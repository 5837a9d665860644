// The statistics parameters of "stat.json": per product family whether analytics are on,
// how many runs out of how many send, which releases never send, the probabilities of the
// URL events, and how often the document is fetched again.
#pragma once

#include <cstdint>
#include <string>

struct StatParams {
    int32_t updateTime = 0;           // day number of the fetch
    bool enabledYd = true;
    int32_t captureFreqYd = 0;
    std::string disabledReleasesYd;
    int32_t durationLimit = 0;
    double failedUrlsProbability = 0;
    double allUrlsProbability = 0;
    bool enabledCvt = true;
    int32_t captureFreqCvt = 0;
    std::string disabledReleasesCvt;
    int32_t updatePeriod = 0;         // days between fetches; 0 fetches at every start
};

class StatParamsParser {
public:
    // Fills params from the document; a missing or mistyped member keeps its value and is
    // logged. Returns false when text is not a JSON object (duplicate keys are refused):
    // such an answer is no parameter document at all.
    static bool parse(StatParams& params, const std::string& text);
};

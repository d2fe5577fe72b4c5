#pragma once

#include "tools/art/location/LocationLayout.h"
#include "tools/art/support/Cache.h"
#include "tools/art/support/Jobs.h"
#include "tools/art/support/Output.h"
#include "tools/art/svg/SvgLibrary.h"

namespace art {

struct Options {
    fs::path source; ///< the folder that holds art/ and data/
    fs::path output;
    fs::path cache;
    fs::path share = "/usr/share"; ///< where the system keeps fonts and the sound font
    unsigned threads = 1;
};

/// What the steps of one run share.
struct Build {
    explicit Build(const Options& options) : options(options), cache(options.cache), output(options.output) {}

    const Options options;
    Cache cache;
    Output output;
    SvgLibrary svgs;
    Jobs jobs;

    /// By name. Complete once the first round of jobs has run.
    std::map<std::string, LocationLayout> locations;
};

/// Brings the resource folder up to date. Prints what went wrong, and returns whether all went well.
bool BuildResources(const Options& options);

} // namespace art

// The defaults file loader on any bytes: it never crashes, a record it takes holds texts
// that fit, and the written file loads back to the same records.

#include <cstdint>
#include <span>

#include "core/files/defaults_file.h"
#include "fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace gw;
    GeneralDefaults general;
    DxfDefaults dxf;
    (void)loadDefaults(std::span(data, size), general, dxf);
    for (const auto* text : {&general.companyName, &general.projectName, &general.projectNumber})
        fuzz::require(text->size() <= GeneralDefaults::textMax, "a defaults text fits its field");

    const auto bytes = defaultsFileBytes(general, dxf);
    fuzz::require(bytes.size() == defaultsFileSize, "the defaults file has its size");
    GeneralDefaults generalAgain;
    DxfDefaults dxfAgain;
    fuzz::require(loadDefaults(bytes, generalAgain, dxfAgain).ok(), "written defaults load");
    fuzz::require(generalAgain == general, "the general defaults read back");
    fuzz::require(defaultsFileBytes(generalAgain, dxfAgain) == bytes, "the defaults read back");
    return 0;
}

#pragma once
// The profile drawing the DXF reader tests open, and what our own reading finds in it.

#include <map>
#include <string>

#include "dxf_reading.h"
#include "exchange/dxf_profile.h"
#include "support/recording_interaction.h"
#include "temp_dir.h"

namespace gw::testing {

// Every label on, the whole three-PI project with room on both sides.
inline std::string writeExportedProfile(const TempDir& dir)
{
    const std::string path = dir.file("profile.dxf");
    RecordingInteraction ui;
    DxfDefaults defaults;
    defaults.labelOptions = 0x1F;
    writeDxfFile(path, -50.0, 3000.0, defaults, threePiProject(), ui);
    return path;
}

// The number of comments and of each entity type in the file.
inline std::map<std::string, int> entityCounts(const std::string& path)
{
    std::map<std::string, int> counts;
    for (const DxfEntity& entity : dxfEntities(readBytes(path))) ++counts[entity.name];
    return counts;
}

}  // namespace gw::testing

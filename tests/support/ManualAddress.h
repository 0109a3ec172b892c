#pragma once
// The address at which the help and the about page open the manual.
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "plat/Services.h"

/// The file address of the manual the build wrote into the data folder; a missing page fails the test.
inline std::string builtManualAddress() {
    const std::string file = std::string(KELTO_DATA_DIR) + "/manual/index.html";
    EXPECT_TRUE(std::filesystem::is_regular_file(file)) << file;
    return plat::Browser::fileAddress(file);
}

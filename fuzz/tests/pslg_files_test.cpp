// Every hostile PSLG file is refused by its reader (by extension) with the
// text its row in refusals.txt gives, and leaves the record as it was.

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include <gtest/gtest.h>

#include <delmesh/io/pslg_file.h>

namespace delmesh {
namespace {

TEST(PslgFilesTest, EveryHostileGraphFileIsRefusedAsItsRowSaysAndTheRecordStays)
{
    const std::string folder = HOSTILE_PSLGS;
    std::map<std::string, std::string> rows;
    std::ifstream table(folder + "/refusals.txt");
    for (std::string line; std::getline(table, line);) {
        if (line.empty() || line[0] == '#') continue;
        const size_t tab = line.find('\t');
        ASSERT_NE(tab, std::string::npos) << line;
        rows[line.substr(0, tab)] = line.substr(tab + 1);
    }
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename();
        if (name == "refusals.txt") continue;
        ++files;
        Pslg pslg;
        pslg.xs = {1};
        pslg.ys = {2};
        std::string error;
        const bool read = entry.path().extension() == ".poly" ? ReadPolyFile(pslg, entry.path(), &error)
                                                              : ReadGeoJsonFile(pslg, entry.path(), &error);
        EXPECT_FALSE(read) << name;
        auto row = rows.find(name);
        if (row == rows.end()) {
            ADD_FAILURE() << name << " has no row in refusals.txt; its refusal: " << error;
            continue;
        }
        EXPECT_EQ(error.rfind(entry.path().string() + ": ", 0), 0u) << error;
        EXPECT_NE(error.find(row->second), std::string::npos) << name << ": " << error;
        EXPECT_EQ(error.find('\n'), std::string::npos) << name << ": " << error;
        EXPECT_EQ(pslg.xs, std::vector<double>{1}) << name;
    }
    EXPECT_EQ(files, static_cast<int>(rows.size()));
}

}  // namespace
}  // namespace delmesh

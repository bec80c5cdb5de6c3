/*
 * Asks for a file in a folder that does not exist and expects 0 with the full path in the error.
 */
#include <gtest/gtest.h>

#include <string>

#include <delmesh/io/text_file_writer.h>

namespace delmesh {

TEST(TextFileWriter, AFileThatCannotBeCreatedIsReportedByName)
{
    std::string error;
    EXPECT_EQ(WriteTextFile("/nonexistent-folder/triangSweep.cpu", "x", &error), 0);
    EXPECT_NE(error.find("/nonexistent-folder/triangSweep.cpu"), std::string::npos) << error;
}

}  // namespace delmesh

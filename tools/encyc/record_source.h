#pragma once
// The readable source of an encyclopedia record (content/encyclopedia/NN-name.txt, UTF-8):
//
//   # a comment
//   gif: tank.gif                  the picture file the record names (made by the build)
//   pictures: Image3.png           generated pictures of the game that it shows, in a row
//   name: Танк
//   description:
//   The description, in as many lines as reads well; they are joined by blanks into the
//   one line that the record holds.
//
// The record's number is the number the file name starts with.
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace zorgant::encyc {

class SourceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct RecordSource {
    int number = -1;
    std::string gif;
    std::vector<std::string> pictures;
    std::string name;
    std::string description;
};

// Raises SourceError naming the file and what is wrong.
RecordSource parseRecordSource(const std::string& text, const std::string& fileName);
RecordSource readRecordSource(const std::filesystem::path& file);

}  // namespace zorgant::encyc

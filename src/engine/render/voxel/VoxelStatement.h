#pragma once

#include <glm/glm.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// One command of a model's text, read word by word, with the indented rows of the map that follows it.
class VoxelStatement {
public:
    /// The words of one indented line.
    using Row = std::vector<std::string>;

    static std::vector<VoxelStatement> Split(const std::string& file, const std::string& text);

    bool AtEnd() const { return next == words.size(); }
    bool NextIsNumber() const;
    /// Passes the next word if it is this one.
    bool Accept(std::string_view word);

    std::string Word();
    float Number();
    float PositiveNumber();
    int Integer();
    glm::vec3 Point();
    glm::ivec3 Cell();
    /// 0, 1 or 2 for x, y or z.
    int Axis();
    /// A word such as "W=ffffff".
    std::pair<char, std::string> Assignment();
    float ToNumber(const std::string& word) const;
    const std::vector<Row>& TakeRows();

    /// Fails if words or rows are left over.
    void Finish() const;
    [[noreturn]] void Fail(std::string_view message) const;

private:
    std::string place;
    std::vector<std::string> words;
    std::vector<Row> rows;
    std::size_t next = 0;
    bool areRowsTaken = false;
};

} // namespace engine

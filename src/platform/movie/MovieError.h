#pragma once
// What went wrong in a movie file, and where: the symbol and the field path.
#include <stdexcept>
#include <string>

namespace platform {

class MovieError : public std::runtime_error {
public:
    MovieError(std::string field, const std::string& problem) : std::runtime_error(problem), field_(std::move(field)) {}
    const std::string& field() const { return field_; }
    const std::string& symbol() const { return symbol_; }
    void setSymbol(std::string s) { symbol_ = std::move(s); }

    // "<file>: symbol "<id>": field "<path>": <problem>", leaving out the parts not known.
    std::string describe(const std::string& file) const;

private:
    std::string field_;
    std::string symbol_;
};

}  // namespace platform

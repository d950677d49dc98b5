#pragma once
// The cases of a table-driven test carry their own name: GoogleTest prints a case by it and
// names the case's test after it.
#include <concepts>
#include <ostream>
#include <string>

namespace tagtest {

struct NamedCase {
    const char* name;
};

// Found by argument lookup for any case type built on NamedCase; more constrained than
// GoogleTest's own printer, which would dump the case's bytes.
template <std::derived_from<NamedCase> Case> void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

// The name generator for INSTANTIATE_TEST_SUITE_P.
struct CaseName {
    template <typename Info> std::string operator()(const Info& info) const {
        return info.param.name;
    }
};

} // namespace tagtest

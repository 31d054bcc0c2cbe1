#pragma once

namespace torvix {

/// A concept's letter and the type of its entities, by the index of the form's concept group.
struct ConceptCodes {
    char letter;
    const char* entityType;
};
inline constexpr ConceptCodes kConcepts[] = {{'S', "EPS"}, {'P', "AFP"}, {'R', "ARP"}};

}  // namespace torvix

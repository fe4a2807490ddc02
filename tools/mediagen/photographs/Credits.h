#pragma once

#include <string>
#include <vector>

#include "tools/mediagen/photographs/Manifest.h"

namespace mediagen {

// The web address of a Creative Commons licence named as "CC0 1.0" or
// "CC BY[-SA|-ND|-NC...] N.N"; empty for any other licence.
std::string licenceLink(const std::string& licence);

// Who took a photograph, as the credits say it: "by" the author (and, for an
// attribution licence, the source), or, where the source recorded nobody,
// that and the source.
std::string creditedAuthor(const ManifestEntry& entry);

// The credits of the twenty photographs, as plain text for the release's
// read-me: number, subject, author, licence with its link, and for every
// licence that asks for it (CC BY) the note that the picture was changed.
std::string creditsText(const std::vector<ManifestEntry>& entries);

}  // namespace mediagen

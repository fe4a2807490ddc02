#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "tests/unit/policy/PolicyShape.h"

// Just enough of the Windows XP template language for our own template:
// CLASS, one CATEGORY each with its KEYNAME, POLICY with EXPLAIN and either
// VALUENAME, VALUEON NUMERIC 1, VALUEOFF NUMERIC 0 or one PART (NUMERIC with
// MIN and MAX, EDITTEXT with MAXLEN, DROPDOWNLIST with an ITEMLIST of
// NUMERIC values), and the [strings] section. Raises std::runtime_error on
// what it does not read.
struct AdmPolicy {
    std::string name;     // the !!name, without the marks
    std::string explain;  // the same
    std::string key;
    PolicyShape shape;
};

struct AdmCategory {
    std::string name;
    std::vector<AdmPolicy> policies;
};

struct AdmTemplate {
    std::map<std::string, AdmCategory> classes;  // MACHINE, USER
    std::map<std::string, std::string> strings;
    std::set<std::string> stringsUsed;

    // A string's text; empty when it is missing.
    std::string text(const std::string& name) const {
        const auto found = strings.find(name);
        return found == strings.end() ? "" : found->second;
    }
};

AdmTemplate parseAdm(const std::string& text);

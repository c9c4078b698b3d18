// Prints a libFuzzer dictionary: the syntax of a .qv file and every section
// and key name of the schema table, so the fuzzer need not guess them.

#include <cstdio>
#include <set>
#include <string>

#include "qvschema.h"

int main()
{
    std::set<std::string> words = {"; QV ", "[", "]", "#", "=", "\"", "\\", "\\n", "\\r", "\\t", "\\\"",
                                   "(", "0x", "0X", "-", "\r\n", "\n", "\r", ";", "99999999999999999999",
                                   "0xFFFFFFFF"};
    for (const qv::QVSectionDesc* sec = qv::Schema(); sec->name; ++sec) {
        words.insert(std::string("[") + sec->name + "]");
        words.insert(std::string("[") + sec->name + "#");
        for (const qv::QVKeyDesc* k = sec->keys; k->name; ++k)
            words.insert(std::string(k->name) + " = ");
    }
    for (const std::string& w : words) {
        std::string quoted;
        for (unsigned char c : w) {
            if (c == '"' || c == '\\')
                quoted += '\\', quoted += static_cast<char>(c);
            else if (c < 0x20) {
                char hex[5];
                std::snprintf(hex, sizeof hex, "\\x%02X", c);
                quoted += hex;
            } else
                quoted += static_cast<char>(c);
        }
        std::printf("\"%s\"\n", quoted.c_str());
    }
    return 0;
}

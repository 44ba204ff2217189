#!/usr/bin/env python3
"""Writes html_entity_table.cpp: the named character references of HTML (the HTML standard's
list, as Python's html.entities.html5 carries it), those that end with ';', sorted by name so
that the reader can look one up by binary search. The build runs it:
make_html_entity_table.py >html_entity_table.cpp
"""
import html.entities


def c_string(text):
    out, escaped = '', False
    for b in text.encode('utf-8'):
        if b < 0x20 or b >= 0x7F or b in b'"\\?':
            out += '\\x%02X' % b
            escaped = True
        else:
            # A hex digit right after an escape would be read into it: close the string first.
            out += ('" "' if escaped and chr(b) in '0123456789abcdefABCDEF' else '') + chr(b)
            escaped = False
    return '"' + out + '"'


names = sorted(name[:-1] for name in html.entities.html5 if name.endswith(';'))
print('// Made by make_html_entity_table.py at build time from the HTML standard\'s list of named')
print('// character references.')
print('#include "analysis/documents/html_entities.h"')
print()
print('namespace lexiquant::detail {')
print()
print('const HtmlEntity kHtmlEntities[] = {')
for name in names:
    print('    {%s, %s},' % (c_string(name), c_string(html.entities.html5[name + ';'])))
print('};')
print('const std::size_t kHtmlEntityCount = sizeof kHtmlEntities / sizeof kHtmlEntities[0];')
print()
print('} // namespace lexiquant::detail')

#!/usr/bin/env python3
"""Writes stop_list_table.cpp: the stop lists of the npm package stopwords-iso, every language
of its stopwords-iso.json with the words in the package's order, each word once, and the
language's name in English from the package's table of ISO 639-1 codes (README.md; the first of
the names given there: "Spanish; Castilian" is Spanish). The languages are sorted by name. The
build runs it:
make_stop_list_table.py PACKAGE_FOLDER OUTPUT_FILE
"""
import json
import os
import re
import sys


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


def fail(message):
    sys.exit('make_stop_list_table.py: ' + message)


def language_names(readme_path):
    """ISO 639-1 code -> English name, from the README's table rows "| de | German | ✓ |"."""
    names = {}
    with open(readme_path, encoding='utf-8') as readme:
        for line in readme:
            row = re.match(r'\|\s*([a-z]{2})\s*\|\s*([^|]*?)\s*\|', line)
            if row:
                names[row[1]] = re.split(r'[;,(]', row[2])[0].strip()
    return names


def languages_once(pairs):
    """A JSON object as a dict; a key given twice would hide one of the lists."""
    keys = [key for key, _ in pairs]
    if len(set(keys)) != len(keys):
        fail('stopwords-iso.json names a language twice')
    return dict(pairs)


def words_of(code, entries):
    """The entries as given, each once; an entry that cannot be a line of the list stops the
    build rather than turn into other lines."""
    if not isinstance(entries, list):
        fail('the stop list of "%s" is not a list' % code)
    words, seen = [], set()
    for entry in entries:
        if not isinstance(entry, str) or not entry.strip():
            fail('the stop list of "%s" holds an empty entry or one that is no string' % code)
        if re.search('[\r\n\x00\u2028\u2029\x85\x0b\x0c]', entry):
            fail('the stop list of "%s" holds an entry with a line break: %r' % (code, entry))
        if re.search('[\ud800-\udfff]', entry):
            fail('the stop list of "%s" holds an entry that is no Unicode text: %r' % (code, entry))
        if entry not in seen:
            seen.add(entry)
            words.append(entry)
    return words


def main():
    if len(sys.argv) != 3:
        fail('usage: make_stop_list_table.py PACKAGE_FOLDER OUTPUT_FILE')
    package, output = sys.argv[1], sys.argv[2]
    with open(os.path.join(package, 'stopwords-iso.json'), encoding='utf-8') as source:
        lists = json.load(source, object_pairs_hook=languages_once)
    if not isinstance(lists, dict):
        fail('stopwords-iso.json holds no table of languages')
    names = language_names(os.path.join(package, 'README.md'))
    languages = []
    for code, entries in lists.items():
        if not re.fullmatch('[a-z]{2}', code):
            fail('"%s" is not an ISO 639-1 code' % code)
        if not names.get(code):
            fail('the package names no language for "%s"' % code)
        languages.append((names[code], code, words_of(code, entries)))
    languages.sort()
    lower_names = [name.lower() for name, _, _ in languages]
    if len(set(lower_names)) != len(lower_names) or set(lower_names) & set(lists):
        fail('two languages share a name, or a name is a code')

    lines = ['// Made by make_stop_list_table.py at build time from the npm package stopwords-iso.',
             '#include "analysis/stoplists/stop_list_table.h"',
             '',
             'namespace lexiquant::detail {',
             '',
             'namespace {',
             '']
    for _, code, words in languages:
        lines.append('constexpr std::string_view kWords_%s[] = {' % code)
        lines.extend('    %s,' % c_string(word) for word in words)
        lines.append('};')
    lines += ['', '} // namespace', '', 'constinit const StopListTable kStopLists[] = {']
    for name, code, _ in languages:
        lines.append('    {"%s", %s, kWords_%s},' % (code, c_string(name), code))
    lines += ['};',
              'constinit const std::size_t kStopListCount = sizeof kStopLists / sizeof kStopLists[0];',
              '',
              '} // namespace lexiquant::detail']
    text = '\n'.join(lines) + '\n'
    # Written whole or not at all, so that a failed run leaves no half table for the next build.
    with open(output + '.tmp', 'w', encoding='utf-8') as out:
        out.write(text)
    os.replace(output + '.tmp', output)


main()

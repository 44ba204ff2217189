# Finds the npm package stopwords-iso, whose JSON the stop lists' table is made from, where
# scripts/install-deps installs it at the version and hash that scripts/npm/package-lock.json
# fixes; sets stopwords_iso to its folder. Without it, or at another version, the configuration
# stops.
set(LEXIQUANT_NPM_DIR /usr/local/share/lexiquant-npm CACHE PATH
    "Where scripts/install-deps installs the npm packages that the build reads")
set(stopwords_iso ${LEXIQUANT_NPM_DIR}/node_modules/stopwords-iso)
file(READ ${PROJECT_SOURCE_DIR}/scripts/npm/package.json npm_manifest)
string(JSON stopwords_iso_wanted GET "${npm_manifest}" dependencies stopwords-iso)
# The lists are in stopwords-iso.json, the languages' names in README.md's table of codes.
foreach(part package.json stopwords-iso.json README.md)
    if(NOT EXISTS ${stopwords_iso}/${part})
        message(FATAL_ERROR "The npm package stopwords-iso, which the stop lists are made from, "
            "is not in ${LEXIQUANT_NPM_DIR} (no ${stopwords_iso}/${part}): run "
            "scripts/install-deps as root, which installs it with npm.")
    endif()
endforeach()
file(READ ${stopwords_iso}/package.json stopwords_iso_manifest)
string(JSON stopwords_iso_version GET "${stopwords_iso_manifest}" version)
if(NOT stopwords_iso_version STREQUAL stopwords_iso_wanted)
    message(FATAL_ERROR "The npm package stopwords-iso in ${LEXIQUANT_NPM_DIR} is version "
        "${stopwords_iso_version}, not ${stopwords_iso_wanted}: run scripts/install-deps (as root).")
endif()
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
    ${PROJECT_SOURCE_DIR}/scripts/npm/package.json ${stopwords_iso}/package.json)

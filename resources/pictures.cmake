# The program's own pictures (icon, tool-button pictures, band backgrounds), compiled into the
# window library under :/pictures/.
set(lexiquant_pictures
    lexiquant.svg
    open-file.svg save-results.svg paste.svg word-filter.svg count-words.svg print.svg about.svg
    exit.svg
    menu-band.svg tool-band.svg title-band.svg tab-band.svg status-band.svg)
list(TRANSFORM lexiquant_pictures PREPEND ${PROJECT_SOURCE_DIR}/resources/)
qt_add_resources(lexiquant_ui lexiquant_pictures
    PREFIX /pictures
    BASE ${PROJECT_SOURCE_DIR}/resources
    FILES ${lexiquant_pictures})

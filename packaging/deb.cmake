# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: Rivek! developers
# The Debian package, made by CPack from what `cmake --install` puts in place.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME rivek)
set(CPACK_PACKAGE_VENDOR "Rivek! developers")
set(CPACK_PACKAGE_CONTACT "Rivek! developers <rivek@example.org>")
set(CPACK_PACKAGE_HOMEPAGE_URL https://rivek.example.org/)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Hungarian verb drill: verbs of motion with verbal prefixes")
set(CPACK_PACKAGE_DESCRIPTION [[
Rivek! is a small drill program for learners of Hungarian as a foreign
language. It covers one lesson: verbs of motion with verbal prefixes
(be-, fel-, ki-, le-, el-, haza-, vissza-, át-, oda-), their present tense,
and the place and time suffixes that go with them.

Its five exercises ask for verb forms in sentences, for yes/no answers
according to a sign, and for the missing words of two short stories. The
accented letters are typed on an ordinary US keyboard, whose punctuation
keys stand in for them. The instructions, buttons and messages are in
English, German or Hungarian, after the user's locale; the exercises stay
Hungarian.]])
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries the binary links, as dpkg-shlibdeps finds them...
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# ...and what it needs that no link shows: the list that scripts/setup.sh
# installs for running (the platform plugins, the fonts the layout is made
# for, the beep's sound theme and sound-server back end). Wayland is
# recommended: on X11 the program runs without it; so are Qt's translations,
# without which only Qt's own few texts stay in English.
set(recommended qt6-wayland qt6-translations-l10n)
file(STRINGS ${CMAKE_CURRENT_SOURCE_DIR}/packages/runtime runtime_needs REGEX "^[a-z0-9]")
# A change to the list configures again.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
    ${CMAKE_CURRENT_SOURCE_DIR}/packages/runtime)
list(TRANSFORM runtime_needs STRIP)
list(REMOVE_ITEM runtime_needs ${recommended})
list(JOIN runtime_needs ", " CPACK_DEBIAN_PACKAGE_DEPENDS)
list(JOIN recommended ", " CPACK_DEBIAN_PACKAGE_RECOMMENDS)

# `package_source` packs the tracked tree, not the build folders.
set(CPACK_SOURCE_GENERATOR TXZ)
set(CPACK_SOURCE_IGNORE_FILES "/build/" "/\\.git/" "/\\.cache/" "__pycache__")
include(CPack)

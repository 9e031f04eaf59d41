# The third-party notices shipped with the game: for each library the installed programs link (and the
# sound font the music is rendered with), the copyright file of the Debian package the build used, then the
# full texts of the common licences those files point to. Read from this machine, never from the network.

# zorbel_notice(NAME PACKAGE LIBRARIES): LIBRARIES is a regular expression matching the file names of the
# shared libraries the notice covers ("" for a header-only library or data); tools/check-install holds the
# installed programs' libraries to it.
set(ZORBEL_NOTICES "")
macro(zorbel_notice name package libraries)
    list(APPEND ZORBEL_NOTICES "${name}|${package}|${libraries}")
endmacro()

zorbel_notice("SDL2" libsdl2-dev "^libSDL2")
zorbel_notice("libepoxy" libepoxy-dev "^libepoxy")
zorbel_notice("Bullet Physics" libbullet-dev "^(libBullet|libLinearMath)")
zorbel_notice("Recast/Detour" librecast-dev "^(libDetour|libRecast)")
zorbel_notice("OpenAL Soft" libopenal-dev "^libopenal")
zorbel_notice("FluidSynth" libfluidsynth-dev "^libfluidsynth")
zorbel_notice("TimGM6mb sound font (the music is rendered with it)" timgm6mb-soundfont "")
zorbel_notice("SQLite" libsqlite3-dev "^libsqlite3")
zorbel_notice("OpenSSL" libssl-dev "^(libcrypto|libssl)")
zorbel_notice("nlohmann-json" nlohmann-json3-dev "")
zorbel_notice("stb" libstb-dev "^libstb")
zorbel_notice("libcurl" libcurl4-openssl-dev "^libcurl")

# Writes the notices into `out`; a missing copyright file stops the configure: a package without the notice
# of what it ships is not one to hand out.
function(zorbel_write_notices out)
    set(rule "================================================================================")
    set(text "Third-party notices of Zorbel ${PROJECT_VERSION}\n\n")
    string(APPEND text "The game links the libraries below and its music is rendered with the TimGM6mb sound font. "
                       "Each notice is the\ncopyright file of the Debian package the build used; the licence "
                       "texts those files refer to follow at the end.\n")
    set(licences "")
    foreach(entry IN LISTS ZORBEL_NOTICES)
        string(REPLACE "|" ";" fields "${entry}")
        list(GET fields 0 name)
        list(GET fields 1 package)
        set(copyright "/usr/share/doc/${package}/copyright")
        if(NOT EXISTS "${copyright}")
            message(FATAL_ERROR "No copyright file for ${name}: ${copyright} is missing (tools/install-deps)")
        endif()
        set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${copyright}")
        set(version "")
        find_program(DPKG_QUERY dpkg-query)
        if(DPKG_QUERY)
            execute_process(COMMAND "${DPKG_QUERY}" -W "-f=\${Version}" "${package}" OUTPUT_VARIABLE version
                            ERROR_QUIET)
        endif()
        file(READ "${copyright}" notice)
        string(APPEND text "\n${rule}\n${name}\nDebian package: ${package} ${version}\n${rule}\n\n${notice}")
        string(REGEX MATCHALL "/usr/share/common-licenses/[A-Za-z0-9+.-]*[A-Za-z0-9+-]" used "${notice}")
        list(APPEND licences ${used})
    endforeach()
    list(REMOVE_DUPLICATES licences)
    list(SORT licences)
    foreach(licence IN LISTS licences)
        if(EXISTS "${licence}" AND NOT IS_DIRECTORY "${licence}")
            file(READ "${licence}" body)
            string(APPEND text "\n${rule}\nLicence text: ${licence}\n${rule}\n\n${body}")
        endif()
    endforeach()
    # Written only when it changed, so a configure doesn't make the install look new.
    file(WRITE "${out}.tmp" "${text}")
    configure_file("${out}.tmp" "${out}" COPYONLY)
    file(REMOVE "${out}.tmp")
endfunction()

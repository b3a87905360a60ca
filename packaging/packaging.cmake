# Installation rules and the Debian package (CPack). Included once from the
# top-level CMakeLists.txt after the programs are defined.
#
#   cmake -S . -B build-deb -DCMAKE_INSTALL_PREFIX=/usr -DCMAKE_BUILD_TYPE=RelWithDebInfo
#   cmake --build build-deb && (cd build-deb && cpack)     # or scripts/package.sh
#
# The package's dependencies are computed from the programs' shared
# libraries (dpkg-shlibdeps); only what the linker cannot see is named here:
# the Qt platform plugins a window needs (X11 in qt6-qpa-plugins, Wayland
# recommended), a Chinese font (the Chinese interface is the default one and
# shows empty boxes without; any of three will do, two of them small), and
# Qt's own Chinese texts.
include(GNUInstallDirs)
# Directories the installation creates are 0755 whatever the umask.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(RDX450_MAINTAINER "RDX450 tool developers <rdx450-tool@example.org>"
    CACHE STRING "Maintainer named in the Debian package")
set(RDX450_APPSTREAM_ID org.rdx450.rdx450)
set(pkg ${CMAKE_CURRENT_SOURCE_DIR}/packaging)
set(pkg_out ${CMAKE_CURRENT_BINARY_DIR}/packaging)

# An installed program never keeps its files beside itself in the
# installation's bin folder: the passwords are the machine's, pw.dat in the
# state folder and masters.dat in the configuration folder that the package
# creates (shell/core/datafolder.cpp; postinst below).
set(RDX450_STATEDIR ${CMAKE_INSTALL_FULL_LOCALSTATEDIR}/lib/rdx450)
set(RDX450_CONFDIR ${CMAKE_INSTALL_FULL_SYSCONFDIR}/rdx450)
target_compile_definitions(rdx_shellcore PRIVATE RDX450_INSTALL_BINDIR="${CMAKE_INSTALL_FULL_BINDIR}"
  RDX450_INSTALL_STATEDIR="${RDX450_STATEDIR}" RDX450_INSTALL_CONFDIR="${RDX450_CONFDIR}")

install(TARGETS rdx450 rdx450-cli rdx450-sim RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# Desktop entry, icon and AppStream metadata.
install(FILES ${pkg}/rdx450.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${pkg}/icons/rdx450.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
foreach(size 16 32 48 64 128 256)
  install(FILES ${pkg}/icons/rdx450-${size}.png RENAME rdx450.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
configure_file(${pkg}/${RDX450_APPSTREAM_ID}.metainfo.xml ${pkg_out}/${RDX450_APPSTREAM_ID}.metainfo.xml @ONLY)
install(FILES ${pkg_out}/${RDX450_APPSTREAM_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# Manual pages and the changelog, compressed as Debian wants them
# (gzip -9, no name or time stamp inside). The pages carry the project's
# version and its release date ("December 2025"), filled in here.
configure_file(${pkg}/changelog.in ${pkg_out}/changelog @ONLY)
string(REGEX MATCH "^([0-9][0-9][0-9][0-9])-([0-9][0-9])-[0-9][0-9]$" release_date_ok "${RDX450_RELEASE_DATE}")
if(NOT release_date_ok)
  message(FATAL_ERROR "RDX450_RELEASE_DATE must be YYYY-MM-DD, not '${RDX450_RELEASE_DATE}'")
endif()
set(month_names January February March April May June July August September October November December)
math(EXPR month_index "${CMAKE_MATCH_2} - 1")
list(GET month_names ${month_index} month_name)
set(RDX450_MAN_DATE "${month_name} ${CMAKE_MATCH_1}")
foreach(page rdx450 rdx450-cli rdx450-sim)
  configure_file(${pkg}/man/${page}.1 ${pkg_out}/man/${page}.1 @ONLY)
endforeach()
set(compressed)
foreach(src man/rdx450.1 man/rdx450-cli.1 man/rdx450-sim.1 changelog)
  if(src STREQUAL "changelog")
    set(in ${pkg_out}/changelog)
  else()
    set(in ${pkg_out}/${src})
  endif()
  get_filename_component(name ${src} NAME)
  set(out ${pkg_out}/${name}.gz)
  add_custom_command(OUTPUT ${out} COMMAND sh -c "gzip -9n -c '${in}' > '${out}'" DEPENDS ${in} VERBATIM)
  list(APPEND compressed ${out})
endforeach()
add_custom_target(rdx450_packaging_docs ALL DEPENDS ${compressed})
install(FILES ${pkg_out}/rdx450.1.gz ${pkg_out}/rdx450-cli.1.gz ${pkg_out}/rdx450-sim.1.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${pkg}/copyright ${pkg_out}/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})

# The manual pages name every option and command that --help lists, and no
# other.
if(BUILD_TESTING)
  add_test(NAME manpages COMMAND sh ${pkg}/check-manpages.sh ${pkg_out}/man
           $<TARGET_FILE:rdx450> $<TARGET_FILE:rdx450-cli> $<TARGET_FILE:rdx450-sim>)
  set_tests_properties(manpages PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 60)
endif()

# The Debian package.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME rdx450)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "RDX450 tool developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "configuration and supervision tool for the RDX450 genset module")
set(CPACK_PACKAGE_DESCRIPTION [[A service tool for the RDX450 engine speed-control and generating-set
module, connected through a serial port (Modbus RTU, 9600 baud, 8N2). It
reads, edits, writes, saves and loads the module's configuration, edits the
sender curves, shows the engine and generator live, sends remote commands
and calibrates the measurements, in English or Chinese.

The package holds the window program rdx450, rdx450-cli for scripting and
diagnostics, and rdx450-sim, a stand-in module on a pseudo-terminal.]])
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${RDX450_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION electronics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-noto-cjk | fonts-wqy-microhei | fonts-wqy-zenhei")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, qt6-translations-l10n")
# The machine's password folders (postinst makes them, postrm purge removes them).
foreach(script postinst postrm)
  configure_file(${pkg}/debian/${script}.in ${pkg_out}/debian/${script} @ONLY
    FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
endforeach()
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA ${pkg_out}/debian/postinst ${pkg_out}/debian/postrm)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)

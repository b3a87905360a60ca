# Precompiled headers (option RDX_PCH; CI turns it on, see .ci/build.cmake).
#
# Most of a source's compile time goes into Qt's headers. With RDX_PCH each
# kind of target compiles the Qt and standard headers its sources use most
# once, and every target of that kind reuses the result:
#   core     the logic libraries, the CLI, the simulator, the fuzz targets
#            (QtCore)
#   widgets  the widget layers and the window program (QtWidgets)
#   test     the logic tests (QtTest)
#   test_ui  the widget tests (QtTest and QtWidgets)
# A kind's header is compiled in a holder target, rdx_pch_<kind>, which has
# the settings the targets of the kind share (rdx_options and the same Qt
# modules). The headers are included ahead of each source; they add no
# layer's header, so the include rules of cmake/layers.cmake still hold. A
# precompiled header the compiler refuses is a warning (an error with
# RDX_WARNINGS_AS_ERRORS), never a silent slow build.
#
# Off by default: ccache does not cache compilations that use a precompiled
# header (unless told to be sloppy about it), so a developer's ccache-backed
# build is faster without it. Only a build without ccache gains.

set(RDX_PCH_CORE <QByteArray> <QCoreApplication> <QDateTime> <QDir> <QFile> <QFileInfo> <QHash> <QList>
  <QObject> <QPointer> <QString> <QStringList> <QTimer> <QVector>
  <algorithm> <array> <functional> <memory> <optional> <vector>)
set(RDX_PCH_WIDGETS ${RDX_PCH_CORE} <QApplication> <QComboBox> <QDialog> <QGridLayout> <QGroupBox>
  <QHBoxLayout> <QLabel> <QLineEdit> <QPainter> <QPushButton> <QScrollBar> <QTabWidget> <QToolButton>
  <QVBoxLayout> <QWidget>)
set(RDX_PCH_TEST <QtTest> <QSignalSpy> <QTemporaryDir> <QProcess>)

# rdx_pch_kind(KIND LIBS <libraries> HEADERS <headers>): the holder of KIND.
# Call it in the folder of the targets that use it (Qt's test module names
# the folder in its definitions).
function(rdx_pch_kind kind)
  cmake_parse_arguments(arg "" "" "LIBS;HEADERS" ${ARGN})
  if(NOT RDX_PCH)
    return()
  endif()
  set(src ${CMAKE_CURRENT_BINARY_DIR}/rdx_pch_${kind}.cpp)
  file(CONFIGURE OUTPUT ${src} CONTENT "// Holder of the precompiled header of kind ${kind} (cmake/pch.cmake).\n")
  add_library(rdx_pch_${kind} OBJECT ${src})
  set_target_properties(rdx_pch_${kind} PROPERTIES AUTOMOC OFF)
  target_link_libraries(rdx_pch_${kind} PRIVATE rdx_options ${arg_LIBS})
  target_precompile_headers(rdx_pch_${kind} PRIVATE ${arg_HEADERS})
endfunction()

# rdx_use_pch(TARGET KIND): TARGET reuses the precompiled header of KIND.
function(rdx_use_pch target kind)
  if(RDX_PCH)
    target_precompile_headers(${target} REUSE_FROM rdx_pch_${kind})
  endif()
endfunction()

rdx_pch_kind(core LIBS Qt6::Core HEADERS ${RDX_PCH_CORE})
rdx_pch_kind(widgets LIBS Qt6::Widgets HEADERS ${RDX_PCH_WIDGETS})

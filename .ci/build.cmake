# Initial cache of CI's build folders (scripts/build.sh and scripts/fuzz.sh
# pass it with -C when RDX450_CMAKE_INIT names it; .ci/run does).
# A fresh clone has no ccache: the Qt headers are precompiled once per kind
# of target instead (cmake/pch.cmake). Debug information is line tables
# only: a crash or a sanitizer report still names file and line, and the
# compiler writes a fraction of the bytes. The optimisation level is the
# shipped one (-O2), so the warnings that depend on it are still seen.
set(RDX_PCH ON CACHE BOOL "Precompiled Qt headers")
set(CMAKE_CXX_FLAGS_RELWITHDEBINFO "-O2 -g1 -DNDEBUG" CACHE STRING "CI: line tables only")

# Writes the short revision of the sources into a header. Runs at every build; the header
# is only rewritten when the revision changed, so an unchanged tree rebuilds nothing.
#
# Inputs: SOURCE_DIR, OUTPUT.

set(revision "unknown")
find_package(Git QUIET)
if(GIT_FOUND)
    execute_process(
        COMMAND "${GIT_EXECUTABLE}" rev-parse --short=7 HEAD
        WORKING_DIRECTORY "${SOURCE_DIR}"
        OUTPUT_VARIABLE git_revision
        OUTPUT_STRIP_TRAILING_WHITESPACE
        RESULT_VARIABLE git_result
        ERROR_QUIET)
    if(git_result EQUAL 0 AND git_revision MATCHES "^[0-9a-f]+$")
        string(SUBSTRING "${git_revision}" 0 7 revision)
    endif()
endif()

set(content "// Generated at build time; do not edit.\n#define APP_REVISION \"${revision}\"\n")
if(EXISTS "${OUTPUT}")
    file(READ "${OUTPUT}" old_content)
endif()
if(NOT content STREQUAL old_content)
    file(WRITE "${OUTPUT}" "${content}")
endif()

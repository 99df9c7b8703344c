# Every test carries the label "fast" or "slow": `ctest -L fast` is the quick check while
# working, `ctest -L slow` the rest. Slow means about a second or more on a 2-core machine.

# zumvo_discover_tests(TARGET [FILTER gtest-filter] [SLOW pattern...] [SUFFIX suffix]
#                      [PROPERTIES name value...])
# Registers the GoogleTest cases of TARGET that FILTER selects (all without it). The cases
# SLOW names (gtest patterns, among those FILTER selects) are labelled "slow", the others
# "fast", beside the LABELS given in PROPERTIES (ctest adds a second LABELS to the first).
function(zumvo_discover_tests target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "FILTER;SUFFIX" "SLOW;PROPERTIES")
    set(filter "${arg_FILTER}")
    if(filter STREQUAL "")
        set(filter "*")
    endif()
    # A gtest filter is POSITIVE[-NEGATIVE], each a list of patterns separated by ':'.
    string(FIND "${filter}" "-" dash)
    if(dash EQUAL -1)
        set(positive "${filter}")
        set(negative "")
    else()
        string(SUBSTRING "${filter}" 0 ${dash} positive)
        math(EXPR after "${dash} + 1")
        string(SUBSTRING "${filter}" ${after} -1 negative)
        if(positive STREQUAL "")
            set(positive "*")
        endif()
    endif()
    list(JOIN arg_SLOW ":" slow)
    set(suffix "")
    if(arg_SUFFIX)
        set(suffix TEST_SUFFIX "${arg_SUFFIX}")
    endif()

    set(fast_negative "${negative}")
    if(slow)
        if(fast_negative)
            string(APPEND fast_negative ":")
        endif()
        string(APPEND fast_negative "${slow}")
    endif()
    set(fast_filter "${positive}")
    if(fast_negative)
        string(APPEND fast_filter "-${fast_negative}")
    endif()
    gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST ${suffix} TEST_FILTER "${fast_filter}"
        PROPERTIES ${arg_PROPERTIES} LABELS fast)
    if(slow)
        set(slow_filter "${slow}")
        if(negative)
            string(APPEND slow_filter "-${negative}")
        endif()
        gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST ${suffix}
            TEST_FILTER "${slow_filter}" PROPERTIES ${arg_PROPERTIES} LABELS slow)
    endif()
endfunction()

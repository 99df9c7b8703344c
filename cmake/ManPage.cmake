# Writes the manual page of the program from its --help text, so the two never disagree.
#   cmake -DPROGRAM=<zumvo> -DOUTPUT=<zumvo.1> -P ManPage.cmake
# The help text's layout: usage lines, one line saying what the program does, then
# paragraphs, "heading:" lines and option lists ("  TERM  text", continued by deeper indent).

cmake_minimum_required(VERSION 3.25)

foreach(var PROGRAM OUTPUT)
    if(NOT DEFINED ${var})
        message(FATAL_ERROR "ManPage.cmake: ${var} is not set")
    endif()
endforeach()

# The English text, whatever language module or settings the person building has.
set(_home ${OUTPUT}.home)
file(REMOVE_RECURSE ${_home})
file(MAKE_DIRECTORY ${_home})
set(ENV{HOME} ${_home})
set(ENV{XDG_CONFIG_HOME} ${_home}/config)
set(ENV{XDG_DATA_HOME} ${_home}/data)
set(ENV{XDG_DATA_DIRS} ${_home}/data)
set(ENV{LC_ALL} C)
execute_process(COMMAND ${PROGRAM} --help OUTPUT_VARIABLE help RESULT_VARIABLE rc)
file(REMOVE_RECURSE ${_home})
if(NOT rc EQUAL 0 OR help STREQUAL "")
    message(FATAL_ERROR "ManPage.cmake: ${PROGRAM} --help failed (${rc})")
endif()
get_filename_component(name ${PROGRAM} NAME)

# roff escapes; ';', '[' and ']' are held aside while the text is a CMake list.
string(REPLACE "\\" "\\e" help "${help}")
string(REPLACE "-" "\\-" help "${help}")
string(REPLACE ";" "@SEMI@" help "${help}")
string(REPLACE "[" "@LB@" help "${help}")
string(REPLACE "]" "@RB@" help "${help}")
string(REPLACE "\n" ";" lines "${help}")

set(synopsis "")
set(summary "")
set(body "")
set(state usage)      # usage, summary, text, list
# A text line that starts like a roff request is kept as text.
function(safe_text out text)
    if(text MATCHES "^[.']")
        string(PREPEND text "\\&")
    endif()
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

foreach(line IN LISTS lines)
    if(state STREQUAL "usage")
        # The usage lines keep their alignment, so continuation lines stay under their form.
        if(line MATCHES "^Usage: (.*)$")
            string(APPEND synopsis "${CMAKE_MATCH_1}\n")
            continue()
        elseif(line MATCHES "^       (.*)$")
            string(APPEND synopsis "${CMAKE_MATCH_1}\n")
            continue()
        endif()
        set(state summary)
    endif()
    if(state STREQUAL "summary")
        if(NOT line STREQUAL "")
            string(APPEND summary "${line} ")
            continue()
        endif()
        set(state blank)
    endif()
    if(line STREQUAL "")
        set(state blank)
    elseif(line MATCHES "^Exit status: *(.*)$")
        safe_text(text "${CMAKE_MATCH_1}")
        string(APPEND body ".SH \"EXIT STATUS\"\n${text}\n")
        set(state text)
    elseif(line MATCHES "^([^ ].*):$")
        string(APPEND body ".SS \"${CMAKE_MATCH_1}\"\n")
        set(state heading)
    elseif(line MATCHES "^  ([^ ]+( [^ ]+)*)  +([^ ].*)$")
        safe_text(text "${CMAKE_MATCH_3}")
        string(APPEND body ".TP\n\\fB${CMAKE_MATCH_1}\\fR\n${text}\n")
        set(state list)
    elseif(line MATCHES "^ +(.*)$" AND state STREQUAL "list")
        safe_text(text "${CMAKE_MATCH_1}")
        string(APPEND body "${text}\n")
    else()
        string(STRIP "${line}" line)
        safe_text(line "${line}")
        if(NOT state STREQUAL "text")
            string(APPEND body ".PP\n")
        endif()
        string(APPEND body "${line}\n")
        set(state text)
    endif()
endforeach()

string(STRIP "${summary}" summary)
string(REGEX REPLACE "\\.$" "" short "${summary}")
string(SUBSTRING "${short}" 0 1 first)
string(SUBSTRING "${short}" 1 -1 rest)
string(TOLOWER "${first}" first)
string(TOUPPER "${name}" title)

set(page ".TH ${title} 1\n.SH NAME\n${name} \\- ${first}${rest}\n.SH SYNOPSIS\n.nf\n${synopsis}.fi\n")
string(APPEND page ".SH DESCRIPTION\n${summary}\n.SH OPTIONS\n${body}")
string(APPEND page ".SH FILES\n.TP\n\\fI\\(ti/.config/Brellix/${name}.conf\\fR\n"
       "The options and the Compare list.\n"
       ".TP\n\\fI${name}_*.qm\\fR\n"
       "Language modules, chosen by the user's languages (\\fBLANGUAGE\\fR, \\fBLC_ALL\\fR,\n"
       "\\fBLC_MESSAGES\\fR, \\fBLANG\\fR): the first language with a module is used (de_AT:\n"
       "${name}_de_AT.qm, then ${name}_de.qm); English and the C locale keep the built-in\n"
       "texts. Each name is\n"
       "looked up beside the program, then in Brellix/${name} under\n"
       "\\fB$XDG_DATA_HOME\\fR (\\fI\\(ti/.local/share\\fR) and each folder of\n"
       "\\fB$XDG_DATA_DIRS\\fR (\\fI/usr/local/share:/usr/share\\fR).\n")
string(REPLACE "@SEMI@" ";" page "${page}")
string(REPLACE "@LB@" "[" page "${page}")
string(REPLACE "@RB@" "]" page "${page}")
file(WRITE ${OUTPUT} "${page}")

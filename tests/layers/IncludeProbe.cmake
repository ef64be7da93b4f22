# Compiles a one-line file that includes HEADER as a source of a target would, with that target's
# include directories (INCLUDES, joined by "|"), and checks the outcome against EXPECT:
#   builds   the header is within reach of the target;
#   refused  it is not: the compiler stops because it cannot find the header, and for no other
#            reason.
# cmake -DCXX=... -DINCLUDES=... -DHEADER=... -DEXPECT=builds|refused -DWORK=<dir> -P IncludeProbe.cmake
foreach(required CXX HEADER EXPECT WORK)
    if(NOT DEFINED ${required})
        message(FATAL_ERROR "IncludeProbe.cmake needs -D${required}=...")
    endif()
endforeach()

string(MAKE_C_IDENTIFIER "${HEADER}" stem)
set(probe "${WORK}/${stem}.cpp")
file(MAKE_DIRECTORY "${WORK}")
file(WRITE "${probe}" "#include \"${HEADER}\"\n")

set(flags -std=c++20 -fsyntax-only)
string(REPLACE "|" ";" dirs "${INCLUDES}")
foreach(dir IN LISTS dirs)
    if(dir)
        list(APPEND flags "-I${dir}")
    endif()
endforeach()

execute_process(COMMAND "${CXX}" ${flags} "${probe}"
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
string(REGEX REPLACE "[.+]" "\\\\\\0" pattern "${HEADER}")
if(EXPECT STREQUAL "builds")
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "\"${HEADER}\" should build here but did not:\n${err}")
    endif()
elseif(EXPECT STREQUAL "refused")
    if(status EQUAL 0)
        message(FATAL_ERROR "\"${HEADER}\" should be out of reach here, yet it built")
    endif()
    if(NOT err MATCHES "${pattern}'?: No such file or directory|'${pattern}' file not found")
        message(FATAL_ERROR "\"${HEADER}\" was refused, but not for being out of reach:\n${err}")
    endif()
else()
    message(FATAL_ERROR "EXPECT is builds or refused, not \"${EXPECT}\"")
endif()

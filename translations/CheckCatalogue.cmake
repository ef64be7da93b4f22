# Fails while a catalogue lacks a translation, or lacks a text the sources now hold: the catalogue
# is copied, gathered again from the sources into the copy, and the copy may hold no unfinished
# message. Run by CTest with -DLUPDATE=... -DTS=... -DSOURCES=dir|dir|... -DWORK=...
string(REPLACE "|" ";" source_dirs "${SOURCES}")
get_filename_component(name "${TS}" NAME)
file(MAKE_DIRECTORY "${WORK}")
set(copy "${WORK}/${name}")
file(COPY_FILE "${TS}" "${copy}")
execute_process(COMMAND "${LUPDATE}" -silent -no-obsolete -locations none -extensions cpp,h
                        ${source_dirs} -ts "${copy}"
                RESULT_VARIABLE failed OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(failed)
    message(FATAL_ERROR "lupdate failed on ${name}:\n${out}")
endif()
file(READ "${copy}" text)
string(REGEX MATCHALL "type=\"unfinished\"" missing "${text}")
list(LENGTH missing count)
if(count GREATER 0)
    # The first texts that lack one, to say which.
    string(REGEX MATCH "<source>[^<]*</source>[ \n\r\t]*<translation type=\"unfinished\"" first "${text}")
    message(FATAL_ERROR "${name} lacks ${count} translation(s) (run the update_translations target, "
                        "then translate), the first: ${first}")
endif()

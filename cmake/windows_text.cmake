# Writes OUTPUT as a text file for Windows users: UTF-8 with a byte-order mark and CR LF line
# ends, which every Notepad shows as meant. Run as a script:
#   cmake -DINPUT=FILE -DOUTPUT=FILE [-DGROFF=PROGRAM]
#         [-DFIRST=HEADING -DPOINTER=TEXT -DTITLE=TEXT] -P windows_text.cmake
# With GROFF, INPUT is a manual page, set as plain text (no bold or underline).
# With FIRST (a second-level Markdown heading of INPUT, e.g. "## On Windows"), TITLE comes
# first, then that section, then POINTER, then the rest of INPUT without the section.
if(DEFINED GROFF)
  execute_process(COMMAND ${GROFF} -man -Tutf8 -P-cbou ${INPUT}
    OUTPUT_VARIABLE text COMMAND_ERROR_IS_FATAL ANY)
else()
  file(READ "${INPUT}" text)
endif()
string(REPLACE "\r\n" "\n" text "${text}")
if(DEFINED FIRST)
  string(FIND "${text}" "\n${FIRST}\n" start)
  if(start EQUAL -1)
    message(FATAL_ERROR "${INPUT} has no section \"${FIRST}\"")
  endif()
  math(EXPR start "${start} + 1")
  string(SUBSTRING "${text}" 0 ${start} before)
  string(SUBSTRING "${text}" ${start} -1 section)
  set(following "")
  # The section ends where the next heading of its level or above begins.
  string(LENGTH "${FIRST}" headingLength)
  string(SUBSTRING "${section}" ${headingLength} -1 body)
  string(REGEX MATCH "\n## " next "${body}")
  if(next)
    string(FIND "${body}" "${next}" end)
    math(EXPR end "${headingLength} + ${end} + 1")
    string(SUBSTRING "${section}" ${end} -1 following)
    string(SUBSTRING "${section}" 0 ${end} section)
  endif()
  set(text "# ${TITLE}\n\n${section}\n${POINTER}\n\n${before}${following}")
endif()
string(REPLACE "\n" "\r\n" text "${text}")
string(ASCII 239 187 191 byteOrderMark)
file(WRITE "${OUTPUT}" "${byteOrderMark}${text}")

# The model's sources, shared by the main build and the fuzz build.
set(QVMODEL_SOURCES
  qvrecord.h
  qvschema.h qvschema.cpp
  qvfile.h qvfile.cpp
  qvdataarray.h qvdataarray.cpp
  qvsafefile.h qvsafefile.cpp
  qvtimerules.h qvtimerules.cpp
  qvlimits.h
  qvphotocell.h qvphotocell.cpp
  qvinputrules.h qvinputrules.cpp
  qvdeviceref.h qvdeviceref.cpp
  qvsettingsrules.h qvsettingsrules.cpp
  qvoutputtype.h qvoutputtype.cpp
  qvscenario.h qvscenario.cpp
  qvdimrules.h qvdimrules.cpp
  qvtextenc.h qvtextenc.cpp
  qvcsv.h qvcsv.cpp
  qvitemref.h qvitemref.cpp
  raduzududoc.h raduzududoc.cpp
)
list(TRANSFORM QVMODEL_SOURCES PREPEND ${CMAKE_CURRENT_LIST_DIR}/)

# The walls between the game's modules. A module's library shows its headers to others through
# a folder of the build that holds nothing but a link, named after the module, to the module's
# source folder: `#include "records/Game.h"` resolves wherever tarvel_records is linked, and an
# include that the link graph does not allow fails to build.
function(tarvel_expose_headers target name source_dir)
    set(root ${CMAKE_BINARY_DIR}/module-headers/${name})
    file(MAKE_DIRECTORY ${root})
    file(CREATE_LINK ${source_dir} ${root}/${name} SYMBOLIC)
    target_include_directories(${target} PUBLIC ${root})
endfunction()

# Configures tl494-calc's manual page and bash completion with the engine's
# figures: cmake -DFACTS=<the script tl494_manual_facts wrote>
# -DVERSION=<the project's> -DMANUAL_IN=… -DMANUAL=… -DCOMPLETION_IN=…
# -DCOMPLETION=… -P configure_manual.cmake
include(${FACTS})
set(PROJECT_VERSION ${VERSION})
configure_file(${MANUAL_IN} ${MANUAL} @ONLY)
configure_file(${COMPLETION_IN} ${COMPLETION} @ONLY)

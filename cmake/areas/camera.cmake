# The platform's camera layer without any toolkit: bitmaps, the runtime camera interface, the
# native extension context, and the synthetic and recorded frame sources of tests and tools.
tembrel_library(tembrel_platform_camera DIRS platform/camera LINKS tembrel_platform_core)

# The camera sensors the pulse engine drives, the native camera extension and the frame means.
# The sensors read the engine's camera constants from its header only, so they need not link it.
tembrel_library(tembrel_camera
  DIRS framework/devicesensors framework/toolbox/imageprocessing healthsensors/veltrin/sensors sensor extensions
  LINKS tembrel_platform_camera tembrel_framework_core)

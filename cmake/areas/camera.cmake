# The platform's camera layer without any toolkit: bitmaps, the runtime camera interface, the
# native extension context, and the synthetic and recorded frame sources of tests and tools.
tembrel_library(tembrel_platform_camera DIRS platform/camera LINKS tembrel_platform_core)

# The camera sensors the pulse engine drives, the native camera extension and the frame means.
tembrel_library(tembrel_camera
  DIRS framework/devicesensors framework/toolbox/imageprocessing
  LINKS tembrel_platform_camera tembrel_framework_core)

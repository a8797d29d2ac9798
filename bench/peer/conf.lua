function love.conf(t)
  t.window.width = 1280
  t.window.height = 800
  t.window.vsync = 0
  t.window.title = "peer"
  t.modules.audio = false
  t.modules.sound = false
  t.modules.joystick = false
  t.modules.physics = false
end

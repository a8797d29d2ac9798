-- The busy world of bench/peer/world_peer.cpp, drawn by the peer engine from the same pictures:
-- five layers, 50 walking figures with four frames each, 300 raindrops, unpaced.
-- Usage: love bench/peer PICTURES FRAMES   prints CPU milliseconds per frame
local LAYERS, FIGURES, DROPS = 5, 50, 300

local function figureAt(i, t)
  local speed = 40 + (i % 7) * 15
  return math.fmod(i * 97.0 + speed * t, 1344.0) - 32, 560 + (i % 5) * 40
end

local function frameAt(i, t)
  return math.floor(t * 8 + i) % 4
end

local function dropAt(i, t)
  return math.fmod(i * 131.0, 1280.0), math.fmod(i * 53.0 + 700 * t, 816.0) - 8
end

function love.run()
  local folder, frames = arg[2], tonumber(arg[3]) or 500
  local function image(name)
    local file = assert(io.open(folder .. "/" .. name, "rb"))
    local bytes = file:read("*a")
    file:close()
    return love.graphics.newImage(love.filesystem.newFileData(bytes, name))
  end
  local layers = {}
  for k = 0, LAYERS - 1 do layers[k] = image("layer" .. k .. ".png") end
  local atlas, drop = image("figures.png"), image("drop.png")
  local quads = {}
  for f = 0, 3 do quads[f] = love.graphics.newQuad(64 * f, 0, 64, 64, 256, 64) end
  local start
  for frame = -10, frames - 1 do
    if frame == 0 then start = os.clock() end
    love.event.pump()
    for _ in love.event.poll() do end
    local t = (frame + 10) / 25
    love.graphics.clear(0, 0, 0, 1)
    for k = 0, LAYERS - 1 do love.graphics.draw(layers[k], 0, 0) end
    for i = 0, FIGURES - 1 do
      local x, y = figureAt(i, t)
      love.graphics.draw(atlas, quads[frameAt(i, t)], x - 32, y - 32)
    end
    for i = 0, DROPS - 1 do
      local x, y = dropAt(i, t)
      love.graphics.draw(drop, x - 2, y - 8)
    end
    love.graphics.present()
  end
  print(string.format("%.3f", (os.clock() - start) * 1000 / frames))
  return function() return 0 end
end

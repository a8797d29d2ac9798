// Runs inside the game's module before it starts: the files the game sees in a page. The page
// (page.js) has put what it read from the address into Module.page.
/* global Module, FS, IDBFS, HEAP8, addRunDependency, removeRunDependency, lengthBytesUTF8, stringToUTF8, _malloc, _free */
Module.preRun = Module.preRun || [];
Module.preRun.push(() => {
  const page = Module.page;

  // Each line the game writes to these goes to the console under its kind's name.
  const lineDevice = (name, prefix) => {
    let line = [];
    const device = FS.makedev(64, name === 'trace' ? 0 : 1);
    FS.registerDevice(device, {
      open() {},
      close() {},
      write(stream, buffer, offset, length) {
        for (let i = 0; i < length; ++i) {
          const byte = buffer[offset + i];
          if (byte === 10) {
            console.log(prefix + ' ' + new TextDecoder().decode(new Uint8Array(line)));
            line = [];
          } else {
            line.push(byte);
          }
        }
        return length;
      },
    });
    FS.mkdev('/dev/' + name, device);
  };
  lineDevice('trace', 'trace');
  lineDevice('log', 'log');

  // A script's pictures and dumps go to the console, from the folder it runs in.
  const runFolder = '/run';
  FS.mkdirTree(runFolder);
  FS.chdir(runFolder);
  const dataUrl = (bytes) => {
    let text = '';
    for (let i = 0; i < bytes.length; i += 0x8000) {
      text += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
    }
    return 'data:image/png;base64,' + btoa(text);
  };
  const announceOutput = (path) => {
    if (!path.startsWith(runFolder + '/')) return;
    const name = path.slice(runFolder.length + 1);
    if (name.endsWith('.json')) {
      console.log('dump ' + name + ' ' + FS.readFile(path, { encoding: 'utf8' }).trim());
    } else if (name.endsWith('.png')) {
      console.log('screenshot ' + name + ' ' + dataUrl(FS.readFile(path)));
    }
  };
  // The file layer's writes end in a close (a picture) or a rename (a dump, the save).
  const close = FS.close;
  FS.close = (stream) => {
    const path = stream.path;
    const wrote = (stream.flags & 3) !== 0;
    close(stream);
    if (wrote && path) announceOutput(path);
  };
  const rename = FS.rename;
  FS.rename = (from, to) => {
    rename(from, to);
    const path = FS.lookupPath(to).path;
    announceOutput(path);
    if (path.startsWith(page.dataFolder + '/')) saved();
  };
  if (page.script) {
    const path = runFolder + '/' + page.script.name;
    FS.mkdirTree(path.slice(0, path.lastIndexOf('/')));
    FS.writeFile(path, page.script.text);
  }

  // The save lives in IndexedDB, read before the game starts and written back after each save
  // (the file layer renames a finished save into place), one write at a time.
  FS.mkdirTree(page.dataFolder);
  FS.mount(IDBFS, {}, page.dataFolder);
  let syncing = false;
  let again = false;
  const saved = () => {
    if (syncing) {
      again = true;
      return;
    }
    syncing = true;
    FS.syncfs(false, (error) => {
      syncing = false;
      if (error) console.error('log error The save could not be stored in the browser: ' + error);
      else if (page.trace) console.log('log info The save is stored in the browser');
      if (again) {
        again = false;
        saved();
      }
    });
  };
  addRunDependency('saved-progress');
  FS.syncfs(true, (error) => {
    if (error) console.error('log error The saved progress could not be read: ' + error);
    removeRunDependency('saved-progress');
  });
});

// A script for the running game. Called straight, not through ccall: the game is asleep between
// two frames, which ccall would take for a call of its own that went to sleep.
Module.queueScript = (text) => {
  const size = lengthBytesUTF8(text) + 1;
  const address = _malloc(size);
  stringToUTF8(text, address, size);
  Module._ls_queue_script(address);
  _free(address);
};

// The size of the game's memory, for the benchmarks.
Module.memoryBytes = () => HEAP8.length;

// The page around the game: reads the address, checks what the browser can do, shows the
// loading progress, and hands the game its options, its script and its storage.
'use strict';
(() => {
  const messageBox = document.getElementById('message');
  const loading = document.getElementById('loading');
  const progress = document.getElementById('progress');

  // A clear message on the page and in the console, never a blank page.
  const tell = (text) => {
    loading.hidden = true;
    messageBox.hidden = false;
    messageBox.textContent += (messageBox.textContent ? '\n' : '') + text;
  };
  const refuse = (text) => {
    console.error(text);
    tell(text);
  };

  if (typeof WebAssembly !== 'object' || typeof WebAssembly.instantiate !== 'function') {
    refuse('Little Shapes cannot start: this browser has no WebAssembly. Please use a newer browser.');
    return;
  }
  if (!window.indexedDB) {
    refuse('Little Shapes cannot start: this browser gives the page no storage (IndexedDB) to keep the progress in. Private browsing may be turning it off.');
    return;
  }

  // The executable's options, without their dashes; a few belong to the page itself.
  const params = new URLSearchParams(location.search);
  const args = ['--assets', '/assets'];
  const page = { trace: false, dataFolder: '/data/default', script: null, screenShown: null };
  let scriptPath = null;
  let scriptText = null;
  let systemLanguage = (navigator.languages && navigator.languages[0]) || navigator.language || '';
  for (const [key, value] of params) {
    if (key === 'system-language') systemLanguage = value;
    if (key === 'trace') {
      page.trace = value !== '0';
    } else if (key === 'data') {
      if (!/^[A-Za-z0-9_-]{1,64}$/.test(value)) {
        refuse(`little-shapes: data: '${value}' is not a store name (letters, digits, - and _)`);
        return;
      }
      page.dataFolder = '/data/' + value;
    } else if (key === 'script') {
      scriptPath = value;
    } else if (key === 'script-text') {
      scriptText = value;
    } else if (key === 'headless') {
      // Unpaced frames would never give the page back to the browser.
      refuse('little-shapes: --headless: a page always plays in its window');
      return;
    } else {
      args.push('--' + key);
      if (value !== '') args.push(value);
    }
  }
  args.push('--data-dir', page.dataFolder);
  if (page.trace) args.push('--trace', '/dev/trace', '--log', '/dev/log');
  if (!args.includes('--size')) {
    args.push('--size', `${window.innerWidth}x${window.innerHeight}`);
  }
  if (!args.includes('--windowed')) args.push('--windowed');

  // The browser's back and Android's back gesture are the game's back: the page keeps one
  // entry of history to step back from, and puts it back each time.
  history.replaceState({ base: true }, '');
  history.pushState({ game: true }, '');
  window.addEventListener('popstate', () => {
    history.pushState({ game: true }, '');
    if (window.Module && Module.calledRun) Module._ls_page_back();
  });
  document.addEventListener('contextmenu', (event) => event.preventDefault());
  document.addEventListener('gesturestart', (event) => event.preventDefault());
  document.addEventListener('dblclick', (event) => event.preventDefault());

  // The sound pauses with the page, as it does when the game goes to the background.
  document.addEventListener('visibilitychange', () => {
    const context = window.Module && Module.SDL2 && Module.SDL2.audioContext;
    if (!context) return;
    if (document.hidden) context.suspend();
    else if (page.soundStarted) context.resume();
  });
  // Browsers start sound suspended; the first touch, click or key starts it (emscripten
  // resumes it then), and from then on it follows the page.
  for (const kind of ['touchstart', 'mousedown', 'keydown']) {
    document.addEventListener(kind, () => { page.soundStarted = true; }, { capture: true });
  }

  // The voices come in a package per language. The one the game will most likely speak first
  // loads before the game starts: the language it last said it spoke on this device, for this
  // store, or else the system's (mapped as the game maps it, English for the rest). The others
  // follow one at a time once it runs, the language the game says it speaks ahead of the rest.
  // A voice not there yet is a pause.
  const voiceLanguage = (code) => {
    const [primary, ...rest] = code.toLowerCase().replace(/_/g, '-').split('-');
    if (primary === 'zh') {
      const region = rest.join('-');
      return /hans/.test(region) || /^(cn|sg)(-|$)/.test(region) ? 'zh' : 'en';
    }
    const ours = { es: 'es', pt: 'pt', ja: 'ja', ko: 'ko', fr: 'fr', it: 'it', de: 'de', ru: 'ru', tr: 'tk', hi: 'hi' };
    return ours[primary] || 'en';
  };
  const voiceLanguages = ['es', 'en', 'pt', 'zh', 'ja', 'ko', 'fr', 'it', 'de', 'ru', 'tk', 'hi'];
  const arrived = new Map();
  const note = (line) => { if (page.trace) console.log('log info ' + line); };
  // Only the language's code is kept, on the device; storage the browser refuses keeps nothing.
  const spokenKey = 'little-shapes-voices:' + page.dataFolder;
  const rememberedLanguage = () => {
    try {
      const language = localStorage.getItem(spokenKey);
      return voiceLanguages.includes(language) ? language : null;
    } catch (error) {
      return null;
    }
  };
  const rememberLanguage = (language) => {
    try {
      localStorage.setItem(spokenKey, language);
    } catch (error) {
      note('The language spoken is not remembered: ' + error.message);
    }
  };
  const isKept = async (language) => Boolean(await caches.match(`voices-${language}.js`)
    && await caches.match(`voices-${language}.data`));
  // A package the offline copy keeps comes before one it lacks: with no network (which the
  // browser does not always tell) the game could not start on that one. The game then says the
  // language it speaks, which comes first of the rest.
  const chooseFirstVoices = async () => {
    const candidates = [rememberedLanguage(), voiceLanguage(systemLanguage)].filter(Boolean);
    if (window.caches) {
      for (const language of candidates) if (await isKept(language).catch(() => false)) return language;
    }
    return candidates[0];
  };
  let voicesFirst = null;
  // The packages still to fetch, in order; the first one is here but asked for again (below).
  const voicesToCome = [];
  page.languageSpoken = (language) => {
    if (!voiceLanguages.includes(language)) return;
    rememberLanguage(language);
    const at = voicesToCome.indexOf(language);
    if (language === voicesFirst || at <= 0) return;
    voicesToCome.splice(at, 1);
    voicesToCome.unshift(language);
    note(`The voices in ${language} come next`);
  };
  const loadScript = (file) => new Promise((resolve, reject) => {
    const script = document.createElement('script');
    script.src = file;
    script.onload = resolve;
    script.onerror = () => reject(new Error(file + ' cannot be loaded'));
    document.body.appendChild(script);
  });
  const fetchBytes = async (file) => {
    // With no network, only what the offline copy holds; a failed request would be an error.
    if (!navigator.onLine && !(window.caches && await caches.match(file))) throw new Error('no network for ' + file);
    const response = await fetch(file);
    if (!response.ok) throw new Error(`${file}: ${response.status}`);
    return response.arrayBuffer();
  };
  // The packages go through the service worker, which keeps them: it is waited for (if there
  // is one), and the first package is asked for again so that the offline copy has it too.
  let workerReady = Promise.resolve();
  const fetchOtherVoices = async () => {
    await workerReady;
    performance.mark('voices-background');
    note('The voices of the other languages load in the background');
    try {
      while (voicesToCome.length) {
        const language = voicesToCome.shift();
        const data = await fetchBytes(`voices-${language}.data`);
        if (language === voicesFirst) {
          await fetchBytes(`voices-${language}.js`);
        } else {
          arrived.set(`voices-${language}.data`, data);
          await loadScript(`voices-${language}.js`);
        }
        note(`The voices in ${language} are here`);
      }
      note('The voices of every language are here');
    } catch (error) {
      console.warn('log warning The voices of some languages are not here: ' + error.message);
    }
  };

  // The game's first screen is its first interactive frame: the other voices come after it,
  // once the game has given the browser its turn.
  page.screenShown = () => {
    page.screenShown = null;
    setTimeout(fetchOtherVoices, 0);
  };

  const canvas = document.getElementById('canvas');
  window.Module = {
    canvas,
    arguments: args,
    page,
    print: (line) => console.log(line),
    printErr: (line) => {
      // The game's own log lines come this way too; only errors are errors.
      if (/^(info|warning) /.test(line)) console.warn(line);
      else console.error(line);
      // What the game refuses (a bad option, a bad script) is for the person too.
      if (line.startsWith('little-shapes:') || line.startsWith('usage:') || /^\s+\[/.test(line)) tell(line);
    },
    setStatus: (text) => {
      const match = /\((\d+(?:\.\d+)?)\/(\d+)\)/.exec(text);
      if (match) progress.style.width = (100 * Number(match[1]) / Number(match[2])) + '%';
    },
    onRuntimeInitialized: () => { loading.hidden = true; },
    // A package's loader asks for its data here before fetching it itself.
    getPreloadedPackage: (name) => {
      const data = arrived.get(name) || null;
      arrived.delete(name);
      return data;
    },
    onAbort: (what) => refuse('Little Shapes stopped: ' + what),
    locateFile: (path) => path,
  };
  // A test (or a curious parent's console) can hand the running game a script.
  window.littleShapes = {
    run: (text) => Module.queueScript(text),
  };

  const start = async () => {
    voicesFirst = await chooseFirstVoices();
    voicesToCome.push(voicesFirst, ...voiceLanguages.filter((l) => l !== voicesFirst));
    for (const file of ['assets.js', `voices-${voicesFirst}.js`, 'little-shapes.js']) {
      const script = document.createElement('script');
      script.src = file;
      script.async = false;
      document.body.appendChild(script);
    }
  };
  if ('serviceWorker' in navigator) {
    workerReady = navigator.serviceWorker.register('sw.js')
      .then(() => navigator.serviceWorker.ready)
      .then(() => navigator.serviceWorker.controller || new Promise((resolve) => {
        navigator.serviceWorker.addEventListener('controllerchange', resolve, { once: true });
      }))
      .catch((error) => console.warn('No offline copy: ' + error));
  }
  if (navigator.storage && navigator.storage.persist) {
    navigator.storage.persist().then((granted) => {
      if (page.trace) console.log('log info Persistent storage ' + (granted ? 'granted' : 'not granted'));
    });
  }

  if (scriptText !== null) {
    page.script = { name: 'script-text', text: scriptText };
    args.push('--script', 'script-text');
    start();
  } else if (scriptPath !== null) {
    // Only a path inside the site: the page asks nothing of another origin.
    if (/^[a-z][a-z0-9+.-]*:|^\/|(^|\/)\.\.(\/|$)/i.test(scriptPath)) {
      refuse(`little-shapes: --script: '${scriptPath}' is not a path inside the site`);
      return;
    }
    args.push('--script', scriptPath);
    fetch(scriptPath).then((response) => (response.ok ? response.text() : null), () => null)
      .then((text) => {
        // A script that cannot be fetched is left out; the game then says it cannot read it.
        if (text !== null) page.script = { name: scriptPath, text };
        start();
      });
  } else {
    start();
  }
})();

// The page elements behind the widget layer's controls (see page.h), and
// the fonts they are drawn in. Linked into the program as an emscripten
// library; the look of each kind of element is page.css's.

mergeInto(LibraryManager.library, {
  $KalmurPage: {
    elements: [null],
    // The system colours a TColor names, in its order: clBtnFace (the
    // window's face, page.css's), clWindow, clWindowText.
    colors: ['var(--kalmur-face)', 'Field', 'FieldText'],
    // What each kind of element is made as (page.h's PageElementKind).
    // The page may arrive with the window's elements in it already, made
    // alike when the site was made (tools/page-form): each is found by
    // its id, "kalmur-" and its number, and taken over as it stands.
    kinds: [
      { tag: 'main', className: 'kalmur-form', attributes: {} },
      { tag: 'div', className: 'kalmur-label', attributes: {} },
      { tag: 'input', className: 'kalmur-edit',
        attributes: { type: 'text', inputmode: 'decimal', autocomplete: 'off', spellcheck: 'false',
                      autocapitalize: 'off' } },
      { tag: 'button', className: 'kalmur-button', attributes: { type: 'button' } },
    ],
    // Elements the page arrived with that the program has not shown yet.
    arrived: [],

    make: function (number, kind) {
      var made = KalmurPage.kinds[kind];
      var element = document.createElement(made.tag);
      element.id = 'kalmur-' + number;
      element.className = made.className;
      for (var name in made.attributes) element.setAttribute(name, made.attributes[name]);
      if (element.tagName == 'MAIN') KalmurPage.makeForm(element);
      return element;
    },

    // A form is made hidden, with its caption where a window's title bar
    // would say it to a screen reader (the browser's frame shows it to
    // the eye), and the live region that tells its news.
    makeForm: function (form) {
      form.hidden = true;
      var caption = document.createElement('h1');
      caption.className = 'kalmur-caption';
      form.append(caption);
      document.body.append(form);
      KalmurNews.region();
    },

    // The element of that number and kind that the page arrived with. One
    // of another kind under that id is left from another window: it goes,
    // so that the element made in its place is the only one of its id.
    arrival: function (number, kind) {
      var made = KalmurPage.kinds[kind];
      var element = document.getElementById('kalmur-' + number);
      if (!element || KalmurPage.numberOf(element) >= 0) return null;
      if (!element.matches(made.tag + '.' + made.className)) {
        element.remove();
        return null;
      }
      KalmurPage.arrived.push(element);
      return element;
    },

    element: function (number) {
      return KalmurPage.elements[number] || null;
    },

    numberOf: function (element) {
      return element ? KalmurPage.elements.indexOf(element) : -1;
    },

    // Whether the element stands in the container after every element the
    // program has placed there, as appending it would put it: only
    // elements the page arrived with, not yet taken over, follow it.
    // Moving it would take the focus from it.
    placedAlready: function (element, container) {
      if (element.parentNode !== container) return false;
      for (var next = element.nextElementSibling; next; next = next.nextElementSibling) {
        if (KalmurPage.numberOf(next) >= 0) return false;
      }
      return true;
    },

    cssFont: function (face, pixels, bold, italic) {
      var family = UTF8ToString(face);
      return (italic ? 'italic ' : '') + (bold ? 'bold ' : '') + pixels + 'px ' +
             (family ? JSON.stringify(family) + ', ' : '') + 'sans-serif';
    },

    // A canvas outside the page measures text without the page being
    // laid out anew for each measurement.
    measuring: function () {
      if (!KalmurPage.context) KalmurPage.context = new OffscreenCanvas(1, 1).getContext('2d');
      return KalmurPage.context;
    },

    // Ascent plus descent of the font, each rounded up, as FreeType and
    // GDI give a font's line its whole pixels. Browsers round the two to
    // the nearest pixel themselves, so they are measured at 1024 pixels,
    // where that rounding is lost in the scaling (and which no browser
    // caps), and scaled down.
    lineHeight: function (face, pixels, bold, italic) {
      var line = KalmurPage.line(face, bold, italic);
      var whole = function (extent) {
        return Math.ceil(extent * pixels / KalmurPage.measuredPixels - 0.01);
      };
      return whole(line.ascent) + whole(line.descent);
    },
    measuredPixels: 1024,
    // A face's line in each style, measured once: every size of it is
    // scaled from the one measured (the window's fonts are also set many
    // times over while its definition is read). The site's face has one
    // style, which the browser draws bold or italic on the same line: a
    // face measured as the site's is not measured again in another style.
    line: function (face, bold, italic) {
      var family = UTF8ToString(face);
      var font = KalmurPage.cssFont(face, KalmurPage.measuredPixels, bold, italic);
      var known = KalmurPage.lines[font] || KalmurPage.sitesFaces[family];
      if (known) return known;
      var context = KalmurPage.measuring();
      context.font = font;
      var metrics = context.measureText('0');
      var line = { ascent: metrics.fontBoundingBoxAscent, descent: metrics.fontBoundingBoxDescent };
      if (KalmurPage.isSitesFace(line)) KalmurPage.sitesFaces[family] = line;
      return KalmurPage.lines[font] = line;
    },
    lines: {},
    sitesFaces: {},

    // The page arrived with the line of the site's face (tools/page-form:
    // ascent, descent and units per em): a line the same to a hair is
    // that face's.
    isSitesFace: function (line) {
      var form = document.querySelector('.kalmur-form[data-face-line]');
      if (!form) return false;
      var units = form.dataset.faceLine.split(' ').map(Number);
      var pixels = function (extent) { return extent * KalmurPage.measuredPixels / units[2]; };
      return Math.abs(line.ascent - pixels(units[0])) < 1 / 64 &&
             Math.abs(line.descent - pixels(units[1])) < 1 / 64;
    },

    // Measured as a label draws it: one line, tabs expanded to every
    // eighth blank's width, nothing wrapped. Measured on a canvas, so that
    // the page is not laid out for every caption.
    textWidth: function (font, text) {
      var context = KalmurPage.measuring();
      context.font = font;
      var tabStop = 8 * context.measureText(' ').width;
      var width = 0;
      text.split('\t').forEach(function (piece, i) {
        if (i > 0) width = (Math.floor(width / tabStop) + 1) * tabStop;
        width += context.measureText(piece).width;
      });
      // A hair under a whole pixel is that pixel: sums of advances are
      // not exact.
      return Math.ceil(width - 1 / 64);
    },
  },

  kalmur_page_create__deps: ['$KalmurPage', '$KalmurNews'],
  kalmur_page_create: function (kind) {
    var number = KalmurPage.elements.length;
    // A script error would pass by the program's handlers on its way out
    // and end it without a word: the program is told there is no element.
    try {
      KalmurPage.elements.push(KalmurPage.arrival(number, kind) || KalmurPage.make(number, kind));
    } catch (failure) {
      console.warn('The page could not make a window: ' + failure.message);
      return 0;
    }
    return number;
  },

  kalmur_page_remove__deps: ['$KalmurPage'],
  kalmur_page_remove: function (number) {
    var element = KalmurPage.element(number);
    if (element) element.remove();
    KalmurPage.elements[number] = null;
  },

  kalmur_page_place__deps: ['$KalmurPage'],
  kalmur_page_place: function (number, parent) {
    var element = KalmurPage.element(number);
    var container = KalmurPage.element(parent);
    if (!container) {
      element.remove();
    } else if (!KalmurPage.placedAlready(element, container)) {
      container.append(element);
    }
  },

  kalmur_page_set_shown__deps: ['$KalmurPage'],
  kalmur_page_set_shown: function (number, shown) {
    var element = KalmurPage.element(number);
    // An element the page arrived with stands where the program puts it
    // already: it is not hidden while the program takes it over, which
    // would take the focus from a person typing in it.
    var waiting = KalmurPage.arrived.indexOf(element);
    if (!shown && waiting >= 0) return;
    if (waiting >= 0) KalmurPage.arrived.splice(waiting, 1);
    element.hidden = !shown;
    // The window the page arrived with was busy until the program showed it.
    if (shown) element.removeAttribute('aria-busy');
  },

  kalmur_page_set_bounds__deps: ['$KalmurPage'],
  kalmur_page_set_bounds: function (number, left, top, width, height) {
    var style = KalmurPage.element(number).style;
    // A form's own place is the browser's; its size is the least its client area takes.
    if (KalmurPage.element(number).tagName == 'MAIN') {
      style.minWidth = width + 'px';
      style.minHeight = height + 'px';
      return;
    }
    style.left = left + 'px';
    style.top = top + 'px';
    style.width = width + 'px';
    style.height = height + 'px';
  },

  kalmur_page_set_text__deps: ['$KalmurPage'],
  kalmur_page_set_text: function (number, text) {
    var element = KalmurPage.element(number);
    var value = UTF8ToString(text);
    if (element.tagName == 'INPUT') {
      element.value = value;
    } else if (element.tagName == 'MAIN') {
      document.title = value;
      element.querySelector('.kalmur-caption').textContent = value;
    } else {
      element.textContent = value;
    }
  },

  kalmur_page_text__deps: ['$KalmurPage', 'malloc'],
  kalmur_page_text: function (number) {
    var element = KalmurPage.element(number);
    return allocateUTF8(element.tagName == 'INPUT' ? element.value : element.textContent);
  },

  kalmur_page_set_font__deps: ['$KalmurPage'],
  kalmur_page_set_font: function (number, face, pixels, bold, italic, color) {
    var element = KalmurPage.element(number);
    element.style.font = KalmurPage.cssFont(face, pixels, bold, italic);
    // The text stands at the top of its line, as the desktop draws it.
    element.style.lineHeight = KalmurPage.lineHeight(face, pixels, bold, italic) + 'px';
    element.style.color = KalmurPage.colors[color];
  },

  kalmur_page_inherit_font__deps: ['$KalmurPage'],
  kalmur_page_inherit_font: function (number) {
    var style = KalmurPage.element(number).style;
    style.font = style.lineHeight = style.color = '';
  },

  kalmur_page_set_background__deps: ['$KalmurPage'],
  kalmur_page_set_background: function (number, color) {
    KalmurPage.element(number).style.backgroundColor = KalmurPage.colors[color];
  },

  kalmur_page_set_right_aligned__deps: ['$KalmurPage'],
  kalmur_page_set_right_aligned: function (number, right) {
    KalmurPage.element(number).style.textAlign = right ? 'right' : 'left';
  },

  kalmur_page_set_stack_level__deps: ['$KalmurPage'],
  kalmur_page_set_stack_level: function (number, level) {
    KalmurPage.element(number).style.zIndex = level ? String(level) : '';
  },

  kalmur_page_line_height__deps: ['$KalmurPage'],
  kalmur_page_line_height: function (face, pixels, bold, italic) {
    return KalmurPage.lineHeight(face, pixels, bold, italic);
  },

  kalmur_page_text_width__deps: ['$KalmurPage'],
  kalmur_page_text_width: function (face, pixels, bold, italic, text) {
    return KalmurPage.textWidth(KalmurPage.cssFont(face, pixels, bold, italic), UTF8ToString(text));
  },

  kalmur_page_focus__deps: ['$KalmurPage'],
  kalmur_page_focus: function (number) {
    KalmurPage.element(number).focus();
  },

  kalmur_page_focused__deps: ['$KalmurPage'],
  kalmur_page_focused: function () {
    return Math.max(KalmurPage.numberOf(document.activeElement), 0);
  },
});
